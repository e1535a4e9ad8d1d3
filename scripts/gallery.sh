#!/usr/bin/env bash
# Builds the library and the gallery, then renders every gallery page under each theme.
# With VELA_USE_DISPLAY=1 and an X display, opens the gallery window instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELA_BUILD:-$root/build}
bash "$root/scripts/configure.sh"
if [ -n "${VELA_USE_DISPLAY:-}" ]; then
  exec "$root/scripts/wine-run.sh" "$build/bin/gallery.exe"
fi
shots=${1:-$build/shots}
mkdir -p "$shots"
# Wine maps the Unix root to drive Z:.
shots_win="Z:$(cd "$shots" && pwd | sed 's|/|\\|g')"
"$root/scripts/wine-run.sh" "$build/bin/gallery.exe" --shots "$shots_win"
echo "screenshots: $shots"
