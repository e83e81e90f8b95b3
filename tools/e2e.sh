#!/usr/bin/env bash
# Runs the end-to-end driver under a virtual display, then turns its
# screenshots into PNG files. CTest calls it with the prefix in WINEPREFIX:
#   e2e.sh DRIVER.exe DRANWICK.exe SCREENSHOT_FOLDER [GoogleTest flags...]
set -euo pipefail
driver=${1:?usage: e2e.sh DRIVER.exe DRANWICK.exe SCREENSHOT_FOLDER [flags]}
program=${2:?}
shots=${3:?}
shift 3
: "${WINEPREFIX:?WINEPREFIX must name the test prefix}"
export WINEDEBUG=${WINEDEBUG:--all}

mkdir -p "$shots"
rm -f "$shots"/*.bmp "$shots"/*.png

# Wine processes of the prefix started by an earlier test keep the display they
# were started with: let them end before this display is made.
timeout 20 wineserver -w || true

status=0
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  wine "$@"
  status=$?
  # Let the prefix settle while the display is still there.
  timeout 20 wineserver -w || true
  exit $status' e2e "$driver" "$program" "--screenshots=$shots" "$@" || status=$?

for bmp in "$shots"/*.bmp; do
  [ -e "$bmp" ] || continue
  convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
done
exit $status
