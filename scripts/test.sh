#!/usr/bin/env bash
# Builds everything and runs every test under Wine, headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELA_BUILD:-$root/build}
bash "$root/scripts/configure.sh"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
