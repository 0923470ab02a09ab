#!/usr/bin/env bash
# The print jobs of the 30-up Letter sheet, each in a process of its own: a static label (box, text,
# line) on 1,000 sheets, and a label with a counter on 100 and 1,000 sheets (3,000 and 30,000
# labels). Reports wall and CPU time, peak memory and the PDF's size. When glabels-3-batch is
# installed the same jobs run through it in the same run (the counter as a CSV merge; 30,000 labels
# as ten runs of 3,000, since one run of that size takes it the better part of an hour), with the
# ratio of its wall time to ours.
#   bash bench/label_jobs.sh [BUILD_DIR]      (default: build; needs the benchmarks target built)
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen STICKWELL_HOME="$work"

"$build/bench/bench_export" --write-design "$work/counter.SW"
"$build/bench/bench_export" --write-static-design "$work/static.SW"

# Runs a command under /usr/bin/time; prints "wall cpu peak_MiB".
measure() {
    /usr/bin/time -f '%e %U %S %M' -o "$work/time.txt" "$@" > /dev/null 2>&1
    awk '{printf "%.2f %.2f %.1f\n", $1, $2 + $3, $4 / 1024}' "$work/time.txt"
}

# The same label for the peer: the sheet's geometry, a grey box, the text and a line or a field.
peer_design() {
    local last=$1 merge=$2
    cat <<XML
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Bench" part="30UP" size="US-Letter" description="30-up address labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="189pt" height="72pt" round="0pt" x_waste="0pt" y_waste="0pt">
      <Markup-margin size="0pt"/>
      <Layout nx="3" ny="10" x0="13.5pt" y0="36pt" dx="198pt" dy="72pt"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-box a0="1" a1="0" a2="0" a3="1" a4="0" a5="0" x="3pt" y="3pt" w="45pt" h="66pt" line_width="0.75pt" line_color="0x000000ff" fill_color="0xc0c0c0ff"/>
    <Object-text a0="1" a1="0" a2="0" a3="1" a4="0" a5="0" x="52.5pt" y="6pt" w="127.5pt" h="22.5pt" justify="Left" valign="Top" auto_shrink="False">
      <Span font_family="Arial" font_size="12" font_weight="Normal" font_italic="False" color="0x000000ff" line_spacing="1">Stickwell Labels</Span>
    </Object-text>
    $last
  </Objects>
  $merge
</Glabels-document>
XML
}

line='<Object-line a0="1" a1="0" a2="0" a3="1" a4="0" a5="0" x="52.5pt" y="37.5pt" dx="127.5pt" dy="0pt" line_width="0.75pt" line_color="0x000000ff"/>'
field='<Object-text a0="1" a1="0" a2="0" a3="1" a4="0" a5="0" x="52.5pt" y="37.5pt" w="127.5pt" h="22.5pt" justify="Left" valign="Top" auto_shrink="False"><Span font_family="Arial" font_size="12" font_weight="Normal" font_italic="False" color="0x000000ff" line_spacing="1">No. <Field name="1"/></Span></Object-text>'
peer=$(command -v glabels-3-batch || true)
if [[ -n "$peer" ]]; then
    peer_design "$line" "" > "$work/static.glabels"
    seq -f '%05g' 1 3000 > "$work/serials.csv"
    peer_design "$field" "<Merge type=\"Text/Comma\" src=\"$work/serials.csv\"/>" > "$work/counter.glabels"
fi

printf '%-22s %8s %8s %9s %9s | %8s %8s %9s %9s %7s\n' job wall_s cpu_s peak_MiB pdf_KiB \
    peer_s peer_cpu peer_MiB peer_KiB ratio
run() {
    local name=$1 design=$2 sheets=$3 peer_args=$4 peer_runs=$5
    read -r wall cpu peak < <(measure "$build/stickwell" --export-pdf "$work/$design.SW" "$work/out.pdf" --pages "$sheets")
    local size=$(($(stat -c %s "$work/out.pdf") / 1024))
    local pwall=- pcpu=- ppeak=- psize=- ratio=-
    if [[ -n "$peer" ]]; then
        pwall=0 pcpu=0 ppeak=0
        for ((i = 0; i < peer_runs; i++)); do
            # shellcheck disable=SC2086
            read -r w c p < <(measure "$peer" $peer_args -o "$work/peer.pdf" "$work/$design.glabels")
            pwall=$(awk -v a="$pwall" -v b="$w" 'BEGIN {printf "%.2f", a + b}')
            pcpu=$(awk -v a="$pcpu" -v b="$c" 'BEGIN {printf "%.2f", a + b}')
            ppeak=$(awk -v a="$ppeak" -v b="$p" 'BEGIN {printf "%.1f", (b > a) ? b : a}')
        done
        psize=$(($(stat -c %s "$work/peer.pdf") / 1024))
        ratio=$(awk -v a="$pwall" -v b="$wall" 'BEGIN {printf "%.1fx", a / b}')
    fi
    printf '%-22s %8s %8s %9s %9s | %8s %8s %9s %9s %7s\n' "$name" "$wall" "$cpu" "$peak" "$size" \
        "$pwall" "$pcpu" "$ppeak" "$psize" "$ratio"
}
run "static 1000 sheets" static 1000 "-s 1000" 1
run "counter 3000 labels" counter 100 "" 1
run "counter 30000 labels" counter 1000 "" 10
