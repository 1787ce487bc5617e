# Shared by run.sh, test.sh and .ci/run, which source it from the top of the repository.

# Installs the packages of packages.txt that are missing.
install_packages() {
    local missing=() package
    while read -r package; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done < <(sed -E '/^[[:space:]]*(#|$)/d' packages.txt)
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]: with no display, sound device or keyring.
run_tests() {
    local preset=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
