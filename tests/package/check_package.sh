#!/usr/bin/env bash
# Makes the release package with CPack from a built tree and checks that the
# archive holds exactly the program and its documents, as built.
#   check_package.sh BUILD_DIR OUT_DIR ZIP_NAME
set -euo pipefail
build=${1:?usage: check_package.sh BUILD_DIR OUT_DIR ZIP_NAME}
out=${2:?}
zip=${3:?}
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
[ -f "$out/$zip" ] || { echo "no $zip in $out:"; ls "$out"; exit 1; }

expected=$'Dranwick.exe\nHelp.txt\nLicense.txt\nmanual.chm'
listed=$(unzip -Z1 "$out/$zip" | sort)
if [ "$listed" != "$expected" ]; then
  printf 'the archive holds:\n%s\nexpected:\n%s\n' "$listed" "$expected"
  exit 1
fi
mkdir "$out/unpacked"
unzip -q "$out/$zip" -d "$out/unpacked"
for name in $expected; do
  [ -s "$out/unpacked/$name" ] || { echo "$name is empty"; exit 1; }
  cmp "$out/unpacked/$name" "$build/$name"
done
echo "$zip: $(tr '\n' ' ' <<<"$listed")"
