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

# The suites that use threads (publisher, message boxes, copy record, scratch
# area, viewer) once more under ThreadSanitizer, in a build of their own
# (without the program folder that only the installation check needs).
cd - >/dev/null
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_TSAN=ON -DQM_BUILD_BENCH=OFF >/dev/null
cmake --build "$tsan" -j "$(nproc)" --target test_publish test_services test_xml test_panorama
TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir "$tsan" --output-on-failure -j "$(nproc)" --timeout 900 -FS program_folder -R \
  '^(Publish|Ftp|HostileInput|MessageBoxes|CopyRecording|ScratchArea|BindingLifetime|Viewer|PlaybackTest|PanoViewerHolder|ArctanTableSharing)'
