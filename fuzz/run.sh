#!/usr/bin/env bash
# A short, fixed fuzz run of every reader: each target's seed corpus plus a fixed number of runs
# (STICKWELL_FUZZ_SCALE multiplies them; each target also stops after STICKWELL_FUZZ_SECONDS).
# Usage: run.sh BUILD_DIR (a build configured with -DSTICKWELL_SANITIZE=ON and clang)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
scale=${STICKWELL_FUZZ_SCALE:-1}
seconds=${STICKWELL_FUZZ_SECONDS:-150}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=suppressions=$here/lsan.supp
# target:runs
targets=(label_file:100000 catalogue:200000 settings:50000 page_stream:20000 recovery:100000 picture:200000
    pcx:200000 tga:200000 wmf:200000 metafile:3000 rtf:30000 csv:200000)
passed=0
failed=0
for entry in "${targets[@]}"; do
    name=${entry%%:*}
    runs=$((${entry#*:} * scale))
    work=$(mktemp -d)
    corpora=("$work")
    # A target whose seeds are all made at run time has no folder of its own in the tree.
    [[ -d "$here/corpus/$name" ]] && corpora+=("$here/corpus/$name")
    if [[ $name == page_stream ]]; then
        # The writer records this target's seeds, so they always have the current format.
        export STICKWELL_FUZZ_SEEDS=$work/seeds
        corpora+=("$work/seeds")
        mkdir -p "$work/seeds"
    fi
    echo "== fuzz_$name: $runs runs"
    "$build/fuzz/fuzz_$name" -runs="$runs" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 \
        -timeout=10 -seed=1 -print_final_stats=1 "${corpora[@]}" > "$work/log" 2>&1
    status=$?
    unset STICKWELL_FUZZ_SEEDS
    grep -E "^(#[0-9]+.*DONE|Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$work/log" | tail -n 4
    if [[ $status == 0 ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        tail -n 60 "$work/log"
    fi
    rm -rf "$work"
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed == 0 ]]
