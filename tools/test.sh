#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: natively (with
# sanitizers) and the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
jobs=$(nproc)

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRANWICK_SANITIZE=ON -DDRANWICK_TESTS=ON >/dev/null
cmake --build build/native -j "$jobs"
cmake -S . -B build/win -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRANWICK_TESTS=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win -j "$jobs"

status=0
ctest --test-dir build/native --output-on-failure -j "$jobs" || status=1
ctest --test-dir build/win --output-on-failure -j "$jobs" || status=1
WINEPREFIX=$PWD/build/win/wineprefix wineserver -k 2>/dev/null || true
exit $status
