#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's private prefix: headless (null
# graphics driver), code page 936, CJK font replacements, no debug output or add-on prompts.
# The prefix lives in the build tree (VELA_WINEPREFIX, default <build>/wine-prefix, where
# <build> is the folder of the program's bin/). Safe when several tests start at once.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: wine-run.sh PROGRAM [ARGS...]" >&2; exit 2; }

prog=$1; shift
if [ -z "${VELA_WINEPREFIX:-}" ]; then
  dir=$(cd "$(dirname "$prog")" && pwd)
  case "$dir" in */bin) dir=${dir%/bin} ;; esac
  VELA_WINEPREFIX=$dir/wine-prefix
  # An interactive run (VELA_USE_DISPLAY=1 with an X display) gets a prefix of its own.
  [ -n "${VELA_USE_DISPLAY:-}" ] && VELA_WINEPREFIX=$dir/wine-prefix-x11
fi
export WINEPREFIX=$VELA_WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8
export WINEARCH=win64
driver=null
if [ -n "${VELA_USE_DISPLAY:-}" ]; then driver=x11; else unset DISPLAY WAYLAND_DISPLAY; fi

mkdir -p "$(dirname "$WINEPREFIX")"
if [ ! -f "$WINEPREFIX/.vela-ready-2" ]; then
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.vela-ready-2" ]; then
    wineboot -i >/dev/null 2>&1 || true
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d $driver /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    for face in "宋体" "SimSun" "新宋体" "NSimSun" "微软雅黑" "Microsoft YaHei" "黑体" "SimHei"; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
    done
    # Dialog templates name "MS Shell Dlg": give it a face with CJK glyphs as on a Chinese system.
    for face in "MS Shell Dlg" "MS Shell Dlg 2"; do
      wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$face" /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
    done
    wineserver -w
    touch "$WINEPREFIX/.vela-ready-2"
  fi
  exec 9>&-
fi
exec wine "$prog" "$@"
