#!/usr/bin/env bash
# Refreshes docs/main-window.png: builds the Windows program and the
# acceptance driver, and lets the driver show a page under a virtual display,
# in the build's throw-away prefix, and save the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build/win -G Ninja -DCMAKE_BUILD_TYPE=Release -DDRANWICK_TESTS=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
cmake --build build/win -j "$(nproc)" --target Dranwick acceptance_tests
export WINEPREFIX=$PWD/build/win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
./tools/wine-prefix.sh "$WINEPREFIX"
shots=$PWD/build/win/docs-screenshot
./tools/e2e.sh build/win/tests/acceptance_tests.exe build/win/Dranwick.exe "$shots" \
  --gtest_filter=Acceptance.MainWindowScreenshot
mkdir -p docs
cp "$shots/main-window.png" docs/main-window.png
echo "docs/main-window.png refreshed"
