#!/usr/bin/env bash
# Printing from a list: a 30-up design with a name, an address block and a counter, merged from
# 30,000 and 1,000,000 records of CSV into a PDF by the program itself, one process each. Reports
# wall time, peak memory (/usr/bin/time -v), the PDF's pages and whether the last record's label
# is on the last sheet. With glabels-3-batch installed it also times that on the same 30,000 records
# (its own design, written here) for a ratio.
#   bash bench/merge_pdf.sh [BUILD_DIR] [COUNTS...]   (default: build 30000 1000000; needs the
#   benchmarks target built: cmake --build build --target bench_merge_files)
set -euo pipefail
build=${1:-build}
shift || true
counts=("$@")
[[ ${#counts[@]} -gt 0 ]] || counts=(30000 1000000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen STICKWELL_HOME="$work"

seconds() { awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s}' "$1"; }
peak() { awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$1"; }

printf '%9s %8s %10s %7s %s\n' records wall_s peak_MiB pages "last label"
for n in "${counts[@]}"; do
    "$build/bench/bench_merge_files" "$work/design.SW" "$work/data.csv" "$n"
    /usr/bin/time -v -o "$work/time.txt" "$build/stickwell" --export-pdf "$work/design.SW" "$work/out.pdf" \
        --merge "$work/data.csv"
    pages=$(pdfinfo "$work/out.pdf" | awk '/^Pages:/ {print $2}')
    last=$(pdftotext -f "$pages" -l "$pages" "$work/out.pdf" - | grep -c -E "^Person $n\$|No\. 0*$n\$" || true)
    printf '%9d %8s %10s %7d %s\n' "$n" "$(seconds "$work/time.txt")" "$(peak "$work/time.txt")" "$pages" \
        "$last of 2 lines found"
    rm -f "$work/out.pdf"
done

if command -v glabels-3-batch > /dev/null; then
    n=${counts[0]}
    "$build/bench/bench_merge_files" "$work/design.SW" "$work/data.csv" "$n"
    # The same label for the peer: 30-up Letter (2.625 x 1 inch), a name, a four-line address
    # block and a counter from the same CSV.
    cat > "$work/peer.glabels" << 'XML'
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Avery" part="5160" size="US-Letter" description="Address Labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="189pt" height="72pt" round="5pt" x_waste="0pt" y_waste="0pt">
      <Markup-margin size="9pt"/>
      <Layout nx="3" ny="10" x0="11.25pt" y0="36pt" dx="200.25pt" dy="72pt"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="false">
    <Object-text x="4.5pt" y="1.5pt" w="150pt" h="14pt" justify="Left" valign="Top" auto_shrink="false">
      <Span font_family="Arial" font_size="10" font_weight="normal" font_italic="false" color="0x000000ff" line_spacing="1"><Field name="Name"/></Span>
    </Object-text>
    <Object-text x="4.5pt" y="15pt" w="150pt" h="45pt" justify="Left" valign="Top" auto_shrink="false">
      <Span font_family="Arial" font_size="8" font_weight="normal" font_italic="false" color="0x000000ff" line_spacing="1"><Field name="Street"/>
<Field name="Street2"/>
<Field name="City"/>, <Field name="State"/> <Field name="Zip"/>
<Field name="Country"/></Span>
    </Object-text>
    <Object-text x="150pt" y="52pt" w="45pt" h="12pt" justify="Left" valign="Top" auto_shrink="false">
      <Span font_family="Arial" font_size="7" font_weight="normal" font_italic="false" color="0x000000ff" line_spacing="1">No. <Field name="Zip"/></Span>
    </Object-text>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="DATA"/>
</Glabels-document>
XML
    sed -i "s|DATA|$work/data.csv|" "$work/peer.glabels"
    if /usr/bin/time -v -o "$work/peer-time.txt" timeout 3600 glabels-3-batch -o "$work/peer.pdf" \
        "$work/peer.glabels" > /dev/null 2>&1; then
        printf 'peer (glabels-3-batch) on %d records: %s s, %s MiB peak\n' "$n" "$(seconds "$work/peer-time.txt")" \
            "$(peak "$work/peer-time.txt")"
    else
        echo "peer (glabels-3-batch) did not finish on $n records"
    fi
fi
