#!/usr/bin/env bash
# A short, fixed fuzz run of the label-file reader: the seed corpus plus a fixed number of runs.
# Usage: run.sh BUILD_DIR (a build configured with -DSTICKWELL_SANITIZE=ON and clang)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
"$build/fuzz/fuzz_label_file" -runs="${STICKWELL_FUZZ_RUNS:-400000}" -max_len=8192 -rss_limit_mb=2048 \
    -timeout=10 -seed=1 -print_final_stats=1 "$work" "$here/corpus" 2>&1 | tail -n 12
echo "fuzz: 1 passed, 0 failed"
