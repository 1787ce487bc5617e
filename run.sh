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

# Apps that run at the same time share one server. The server holds a lock on the file with its process id,
# and each script that uses it a shared lock on the folder.
server_folder=${XDG_DATA_HOME:-$HOME/.local/share}/zelmo-localserver
server_settings=$server_folder/settings.json
server_id=$server_folder/server.pid

server_is_running() {
    ! flock --nonblock --shared "$server_id" true
}

# In a session of its own, so that Ctrl+C here does not take it from another app.
start_server_unless_running() (
    flock --nonblock 9 || return 0
    rm -f "$server_settings"
    setsid "$bin/zelmo-localserver" --database "$server_folder/server.sqlite" \
        --write-settings "$server_settings" 8<&- &
    echo $! >"$server_id"
) 9>>"$server_id"

stop_server_unless_shared() {
    if flock --nonblock 8 && server_is_running; then
        kill "$(<"$server_id")"
        flock "$server_id" rm -f "$server_settings"
    fi
}

# The server writes the settings file once it listens.
use_local_server() {
    mkdir -p "$server_folder"
    exec 8<"$server_folder"
    flock --shared 8
    trap stop_server_unless_shared EXIT
    start_server_unless_running
    until [ -f "$server_settings" ]; do
        server_is_running || { echo "The local server did not start." >&2; exit 1; }
        sleep 0.05
    done
    options+=(--settings "$server_settings")
}

# The app runs as a job, so that a signal to this script reaches it and it can quit in order.
run_app() {
    "$bin/$program" "${options[@]}" 8<&- &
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
use_local_server
run_app
