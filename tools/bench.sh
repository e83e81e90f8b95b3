#!/usr/bin/env bash
# Builds the benchmark programs, optimised, in build/bench, and runs the three
# benchmarks, ending with a table of the results:
#   1. the catalogue's generic read and write sides against the same raw
#      registry calls: natively on the in-memory registry (Google Benchmark)
#      and under Wine on the real registry;
#   2. the start-up refresh under Wine against as many raw reads;
#   3. the start-up of Dranwick.exe (time and peak working set) against a bare
#      window and against a window doing the same platform work, under Wine
#      and Xvfb.
# Each Wine benchmark has a prefix of its own in build/bench, made once; the
# registry benchmark writes every tweak on and off in its prefix.
#   tools/bench.sh [REGISTRY_RUNS [STARTUP_RUNS]]
# A missed target is reported, not a failure; a program that fails is.
set -euo pipefail
cd "$(dirname "$0")/.."
registry_runs=${1:-21}
startup_runs=${2:-9}
./tools/setup.sh
jobs=$(nproc)
out=$PWD/build/bench
mkdir -p "$out"

echo "== Building (log: $out/build.log)"
build() {
  cmake -S . -B "$out/native" -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build "$out/native" -j "$jobs" --target catalogue_bench
  cmake -S . -B "$out/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
  cmake --build "$out/win" -j "$jobs" --target registry_bench startup_bench
}
build >"$out/build.log" 2>&1 || { cat "$out/build.log"; exit 1; }

export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
registry_prefix=$out/wine-registry
startup_prefix=$out/wine-startup
./tools/wine-prefix.sh "$registry_prefix" &
registry_made=$!
./tools/wine-prefix.sh "$startup_prefix" &
startup_made=$!
wait $registry_made
wait $startup_made

results=$out/results.txt
: >"$results"
# Runs a benchmark, keeping its summary rows for the table and showing the rest.
run() {
  echo "== $1"
  shift
  "$@" 2>&1 | tr -d '\r' | tee -a "$results" | sed '/^summary|/d'
}

run "1a. Catalogue read/write, native, in-memory registry" \
  "$out/native/tests/bench/catalogue_bench"

run "1b, 2. Catalogue read/write and start-up refresh, Wine, real registry" \
  env WINEPREFIX="$registry_prefix" wine "$out/win/tests/bench/registry_bench.exe" "$registry_runs"
WINEPREFIX=$registry_prefix wineserver -k 2>/dev/null || true

# Wine processes left from an earlier run keep the display they started with.
WINEPREFIX=$startup_prefix wineserver -k 2>/dev/null || true
run "3. Start-up, Wine and Xvfb" \
  env WINEPREFIX="$startup_prefix" xvfb-run -a -s "-screen 0 1024x768x24" \
  bash -c 'wine "$@"; status=$?; wineserver -k 2>/dev/null; exit $status' startup_bench \
  "$out/win/tests/bench/startup_bench.exe" "$startup_runs" "$out/win/Dranwick.exe" \
  "$out/win/tests/bench/bare_window.exe" "$out/win/tests/bench/same_work_window.exe"

echo "== Results ($jobs CPUs; $SECONDS s in all)"
{
  echo "benchmark|measure|value|target|verdict"
  sed -n 's/^summary|//p' "$results"
} | awk -F'|' '
  { for (i = 1; i <= NF; ++i) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
  NF > columns { columns = NF }
  END {
    for (r = 1; r <= NR; ++r) {
      line = ""
      for (i = 1; i <= columns; ++i) line = line sprintf("%-" width[i] + 2 "s", cell[r, i])
      sub(/ +$/, "", line)
      print line
    }
  }'
