#!/usr/bin/env bash
# Prints the benchmark's 30-up sheet to PDF with the program itself, one process per sheet count,
# and reports wall time, peak memory (/usr/bin/time -v), the PDF's size, and whether the PDF still
# holds its text as text (pdftotext).
#   bash bench/export_pdf.sh [BUILD_DIR]      (default: build; needs the benchmarks target built)
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen STICKWELL_HOME="$work"

"$build/bench/bench_export" --write-design "$work/sheet.SW"
printf '%8s %10s %12s %10s %s\n' sheets wall_s peak_MiB pdf_KiB text
for sheets in 10 100 1000; do
    /usr/bin/time -v -o "$work/time.txt" "$build/stickwell" --export-pdf "$work/sheet.SW" "$work/out.pdf" \
        --pages "$sheets"
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$work/time.txt")
    peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$work/time.txt")
    size=$(( $(stat -c %s "$work/out.pdf") / 1024 ))
    found=$(pdftotext -f "$sheets" -l "$sheets" "$work/out.pdf" - | grep -c -E 'Stickwell Labels|No\. [0-9]{5}' || true)
    printf '%8d %10s %12s %10d %s\n' "$sheets" "$wall" "$peak" "$size" "$found text lines on the last sheet"
done
