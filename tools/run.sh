#!/usr/bin/env bash
# Sets up the machine, builds the Windows program and starts it under Wine
# (under a virtual display when there is no screen).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build/win -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win --target Dranwick -j "$(nproc)"
export WINEDEBUG=${WINEDEBUG:--all}
if [ -n "${DISPLAY:-}" ]; then
  exec wine build/win/Dranwick.exe "$@"
fi
echo "No DISPLAY: starting under Xvfb (screen :99 unless xvfb-run picks another)."
exec xvfb-run -a -s "-screen 0 1024x768x24" wine build/win/Dranwick.exe "$@"
