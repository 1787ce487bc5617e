#!/usr/bin/env bash
# Times whole runs of zelmo-dev from the start of the process to its first picture, written as a PNG, with an
# empty data folder each time: bench/launch.sh [runs]. Run it through the slot script, as the benchmarks.
set -euo pipefail
bin=$(cd "$(dirname "$0")/.." && pwd)/build/release/bin
runs=${1:-10}
work=$(mktemp -d)
"$bin/zelmo-localserver" --database "$work/server.sqlite" --write-settings "$work/settings.json" >/dev/null &
server=$!
trap 'kill "$server"; rm -rf "$work"' EXIT
until [ -f "$work/settings.json" ]; do
    sleep 0.05
done

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for ((run = 0; run < runs; ++run)); do
    rm -rf "$work/data"
    start=$(date +%s%N)
    "$bin/zelmo-dev" --settings "$work/settings.json" --data-dir "$work/data" --frames 1 \
        --screenshot "$work/first.png" >/dev/null
    echo $((($(date +%s%N) - start) / 1000000))
done | sort -n | awk '{ ms[NR] = $1 } END { printf "%d runs: median %d ms, fastest %d, slowest %d\n", NR, ms[int((NR + 1) / 2)], ms[1], ms[NR] }'
