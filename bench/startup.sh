#!/usr/bin/env bash
# Start-up to the first mapped window, measured from outside as whole processes on a fresh
# virtual X display: the program against a bare Qt window built the same way, and against
# the same window showing one line of text (the first text starts the font system, which
# every window with text pays for), with the peak memory of each from /usr/bin/time -v.
# Runs alternate between the programs. Each is ended by SIGTERM at the map, and each ends
# through its event loop, after the paint that has already come.
# Usage: bench/startup.sh [BUILD-DIR (default build)] [RUNS (default 30)]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
build=${1:-build}
runs=${2:-30}
wait_for_map=$build/bench/wait_for_map
results=$(mktemp -d)

# One run: the milliseconds to the map into NAME.ms, the peak memory in kB into NAME.kb.
measure() {
    local name=$1 title=$2
    shift 2
    "$wait_for_map" "$title" /usr/bin/time -v -o "$results/time" "$@" >>"$results/$name.ms" 2>/dev/null
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$results/time" >>"$results/$name.kb"
}

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_xvfb
for run in $(seq "$runs"); do
    measure bare Bare "$build/bench/bare_window"
    measure text Bare "$build/bench/bare_window" --text
    measure wimpel Form1 "$build/app/wimpel"
done

report() {
    printf '  %-28s %6.1f ms   peak memory %6d kB\n' "$1" "$(median "$results/$2.ms")" "$(median "$results/$2.kb")"
}
ratio() {
    awk -v name="$1" -v a="$(median "$results/wimpel.ms")" -v b="$(median "$results/$2.ms")" \
        -v c="$(median "$results/wimpel.kb")" -v d="$(median "$results/$2.kb")" \
        'BEGIN { printf "  ratio wimpel / %s: %.2f, peak memory %.2f\n", name, a / b, c / d }'
}
printf 'start-up to mapped window, median of %d runs\n' "$runs"
report "bare Qt window" bare
report "bare Qt window with text" text
report "wimpel" wimpel
ratio "bare" bare
ratio "bare with text" text
rm -rf "$results"
