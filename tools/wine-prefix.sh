#!/usr/bin/env bash
# Makes (once) the throw-away Wine prefix that the Windows tests run in.
set -euo pipefail
prefix=${1:?usage: wine-prefix.sh PREFIX}
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
if [ ! -f "$prefix/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
  wineserver --wait
fi
[ -f "$prefix/system.reg" ]
# Without a window manager Wine pauses after every message box; unmanaged windows avoid it.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
