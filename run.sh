#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app: ./run.sh [program] [options].
# Without --settings it also runs the local server for as long as the app does.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
bin=$top/build/release/bin
source "$top/tools/scripts/setup.sh"

program=zelmo
case ${1-} in
zelmo | plexaro | tepanyo | drenchford | zelmo-dev | zelmo-localserver | zelmo-bench)
    program=$1
    shift
    ;;
esac
options=("$@")

has_option() {
    local wanted given
    for wanted in "$@"; do
        for given in "${options[@]}"; do
            [[ $given == "$wanted" || $given == "$wanted"=* ]] && return 0
        done
    done
    return 1
}

runs_the_app() {
    [[ $program != zelmo-localserver && $program != zelmo-bench ]] && ! has_option -h --help --list-scenes
}

require_display() {
    if [ -z "${DISPLAY-}${WAYLAND_DISPLAY-}${SDL_VIDEODRIVER-}" ] && ! has_option --screenshot; then
        echo "There is no display to open the app's window on: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
        echo "Run this from a desktop. ./test.sh needs no display." >&2
        exit 1
    fi
}

# The server writes the settings file once it listens.
start_local_server() {
    local folder=${XDG_DATA_HOME:-$HOME/.local/share}/zelmo-localserver
    local settings=$folder/settings.json
    mkdir -p "$folder"
    rm -f "$settings"
    "$bin/zelmo-localserver" --database "$folder/server.sqlite" --write-settings "$settings" &
    server=$!
    trap 'kill "$server" 2>/dev/null; wait "$server" || true' EXIT
    until [ -f "$settings" ]; do
        kill -0 "$server" 2>/dev/null || { echo "The local server did not start." >&2; exit 1; }
        sleep 0.05
    done
    options+=(--settings "$settings")
}

# The app runs as a job, so that a signal to this script reaches it and it can quit in order.
run_app() {
    "$bin/$program" "${options[@]}" &
    local app=$!
    trap 'kill "$app" 2>/dev/null' INT TERM HUP
    while kill -0 "$app" 2>/dev/null; do
        wait "$app" || true
    done
    wait "$app"
}

if runs_the_app; then
    require_display
fi
(cd "$top" && install_packages && build release "$program" zelmo-localserver) >&2

if ! runs_the_app || has_option --settings; then
    exec "$bin/$program" "${options[@]}"
fi
start_local_server
run_app
