#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the normal build, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer (built with clang), then a short fuzz run of the
# label-file reader. STICKWELL_QUICK=1 runs the normal build's tests only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
bash "$root/tools/setup.sh"
# Everything the tests use is installed now: a test that would skip for want of it fails instead.
export STICKWELL_REQUIRE_ALL=1

bash "$root/tools/build.sh" build
(cd "$root/build" && ctest --output-on-failure -j2)
# Also a CTest test; run once more here so a broken direction is named plainly at the end of the log.
python3 "$root/tools/check_includes.py"

[[ "${STICKWELL_QUICK:-0}" == 1 ]] && exit 0

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp
CC=clang CXX=clang++ bash "$root/tools/build.sh" build-san -DSTICKWELL_SANITIZE=ON
(cd "$root/build-san" && ctest --output-on-failure -j2)

bash "$root/fuzz/run.sh" "$root/build-san"
