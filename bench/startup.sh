#!/usr/bin/env bash
# Start-up to the first mapped window, measured from outside as whole processes on a fresh
# virtual X display: the program against a bare Qt window built the same way, with the
# peak memory of each from /usr/bin/time -v. Runs alternate between the two programs.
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
    local name=$1 title=$2 program=$3
    "$wait_for_map" "$title" /usr/bin/time -v -o "$results/time" "$program" >>"$results/$name.ms" 2>/dev/null
    sed -n 's/.*Maximum resident set size (kbytes): //p' "$results/time" >>"$results/$name.kb"
}

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_xvfb
for run in $(seq "$runs"); do
    measure bare Bare "$build/bench/bare_window"
    measure wimpel Form1 "$build/app/wimpel"
done

bare_ms=$(median "$results/bare.ms")
wimpel_ms=$(median "$results/wimpel.ms")
printf 'start-up to mapped window, median of %d runs\n' "$runs"
printf '  bare Qt window: %6.1f ms   peak memory %6d kB\n' "$bare_ms" "$(median "$results/bare.kb")"
printf '  wimpel:         %6.1f ms   peak memory %6d kB\n' "$wimpel_ms" "$(median "$results/wimpel.kb")"
awk -v a="$wimpel_ms" -v b="$bare_ms" 'BEGIN { printf "  ratio wimpel / bare: %.2f\n", a / b }'
rm -rf "$results"
