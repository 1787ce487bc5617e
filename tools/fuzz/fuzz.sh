#!/usr/bin/env bash
# fuzz.sh [--seconds N] [--jobs N] [TARGET...]: builds the fuzz targets with clang in build/fuzz and runs each
# given one (all without names) for N seconds, 300 by default. See docs/fuzzing.md.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=$top/build/fuzz
seconds=300
jobs=3
targets=()
while (($#)); do
    case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) targets+=("$1"); shift ;;
    esac
done
if ((${#targets[@]} == 0)); then
    targets=(save-file queue-file download-index web-token link server-reply)
fi

cmake -S "$top/tools/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz-}"

status=0
for target in "${targets[@]}"; do
    # The kept inputs seed a working corpus that grows outside the repository.
    corpus=$build/corpus/$target
    artifacts=$build/found/$target
    mkdir -p "$corpus" "$artifacts"
    echo "== $target for ${seconds}s; what it finds goes to $artifacts"
    "$build/fuzz-$target" -max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" \
        -dict="$top/tools/fuzz/dictionaries/$target.dict" \
        "$corpus" "$top/tests/fuzz/inputs/$target" || status=1
done
exit $status
