#!/usr/bin/env bash
# Installs what is missing, builds the program (Release), lays out the program
# folder build/dist/ and starts the program from it.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target quillmarch qm_language_libraries
rm -rf build/dist
cmake --install "$build" --prefix build/dist >/dev/null

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: built build/dist/quillmarch, but there is no graphical display to start it on (DISPLAY is not set)." >&2
  exit 1
fi
exec build/dist/quillmarch "$@"
