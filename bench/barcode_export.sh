#!/usr/bin/env bash
# Prints 1,000 30-up sheets of QR codes carrying the counter, and the same sheets with text only,
# with the program itself, one process each; reports wall time, peak memory (/usr/bin/time -v),
# the PDF's size and the ratio of the two times.
#   bash bench/barcode_export.sh [BUILD_DIR] [SHEETS]   (default: build 1000; needs bench_barcode built)
set -euo pipefail
build=${1:-build}
sheets=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen STICKWELL_HOME="$work"

printf '%6s %8s %10s %12s %10s\n' design sheets wall_s peak_MiB pdf_KiB
declare -A wall
for design in text qr; do
    "$build/bench/bench_barcode" --write-design "$design" "$work/$design.SW"
    /usr/bin/time -v -o "$work/time.txt" "$build/stickwell" --export-pdf "$work/$design.SW" "$work/out.pdf" \
        --pages "$sheets"
    wall[$design]=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$work/time.txt")
    peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$work/time.txt")
    size=$(( $(stat -c %s "$work/out.pdf") / 1024 ))
    printf '%6s %8d %10s %12s %10d\n' "$design" "$sheets" "${wall[$design]}" "$peak" "$size"
done
awk -v q="${wall[qr]}" -v t="${wall[text]}" 'BEGIN {printf "QR sheets take %.2f times as long as text sheets\n", q / t}'
