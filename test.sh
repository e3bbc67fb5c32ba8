#!/usr/bin/env bash
# Installs what is missing, runs the lint checks (formatting, level map),
# builds every target (tests and benchmarks too) with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test; window tests (label "gui")
# get an X server from xvfb-run.
set -euo pipefail
cd "$(dirname "$0")"

./tools/install-deps.sh
./tools/lint.sh

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure -j "$(nproc)" --timeout 900
