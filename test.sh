#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests: ./test.sh [ctest options], such as -L maze.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/setup.sh

install_packages
build release
run_tests release "$@"
