#!/usr/bin/env bash
# Installs the built tree into a scratch prefix, builds the host project in tests/install/host
# against it with find_package(VelaSkin CONFIG), and runs the host under Wine.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$build/install-check
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$root/tests/install/host" -B "$work/host" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/host" >/dev/null
cp "$work/prefix/bin/"*.dll "$work/host/"
VELA_WINEPREFIX=$build/wine-prefix "$root/scripts/wine-run.sh" "$work/host/host.exe"
