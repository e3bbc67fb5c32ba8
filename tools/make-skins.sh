#!/usr/bin/env bash
# Makes the shipped skins: runtime/skin/<name>.sk with its image folder and
# preview, for harbour, night and meadow. The pictures come from
# tools/draw-skins.py, the skins from the skin maker (tools/skinmaker/, built
# here in the ./test.sh build), which places the elements and writes each
# skin with SaveSkinFile. Run from anywhere after changing either; commit what
# it writes.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/test
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON >/dev/null
fi
cmake --build "$build" --target qm_skinmaker qm_language_libraries

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
python3 tools/draw-skins.py "$pictures"

for name in harbour night meadow; do
  rm -rf "runtime/skin/$name" "runtime/skin/$name.sk"
done
mkdir -p runtime/skin
ASAN_OPTIONS=detect_leaks=0 "$build/tools/skinmaker/qm_skinmaker" "$build/language/English.lang" "$pictures" runtime/skin
ls runtime/skin
