#!/usr/bin/env bash
# Start-up measured from outside, as whole processes on one virtual X display: the program
# against a bare Qt window built the same way, and against the same window showing one line
# of text (the first text starts the font system, which every window with text pays for).
#
# Usage: bench/startup.sh [--bus] [--no-wm] [--runs N] [--also PROGRAM] [BUILD-DIR (default build)]
#   --bus           one private dbus-daemon for all the programs; without it none has a
#                   session bus (an address that fails at once, so nothing starts its own)
#   --no-wm         only the pass without a window manager; else one under openbox follows
#   --runs N        starts of each program per pass (default 30)
#   --also PROGRAM  another build of the program, measured in the same alternation, such as
#                   one without a change whose cost is to be seen
#
# For each program it prints the medians of the time from the fork to the window's first
# map, to the first thing drawn into it (its first DAMAGE), and of the peak resident memory;
# then the program's ratios to both bare windows for the three. Every program runs with the
# same environment; the starts alternate between the programs, after one start each that is
# not counted (it fills the caches). Each is ended by SIGTERM after its first paint, and
# each ends through its event loop.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

bus=false
window_manager=true
runs=30
build=build
also=
while [ $# -gt 0 ]; do
    case $1 in
        --bus) bus=true ;;
        --no-wm) window_manager=false ;;
        --runs)
            runs=$2
            shift
            ;;
        --also)
            also=$2
            shift
            ;;
        -*)
            sed -n 's/^# Usage: //p' "$0" >&2
            exit 2
            ;;
        *) build=$1 ;;
    esac
    shift
done
# The paths of startup_clock, bare_window and wimpel in this build.
source "$build/bench/startup_programs.sh"

results=$(mktemp -d)
on_exit 'rm -rf "$results"'

# The daemon prints its address and process, then goes on in the background.
start_private_bus() {
    local started
    started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null) ||
        fail "dbus-daemon did not start"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$started")
    BUS_PID=$(sed -n 2p <<<"$started")
    on_exit 'kill "$BUS_PID"'
}

# One start of program NAME, the command after it: "MAP PAINT KB" appended to NAME.
measure() {
    local name=$1
    shift
    "$clock" "$@" >>"$results/$name" || fail "$name did not start"
}

median() {
    cut -d ' ' -f "$2" "$1" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The programs measured: their result files, their commands and the labels they print.
names=(bare text wimpel)
commands=("$bare_window" "$bare_window --text" "$wimpel")
labels=("bare Qt window" "bare Qt window with text" "wimpel")
if [ -n "$also" ]; then
    names+=(also)
    commands+=("$also")
    labels+=("also")
fi

ratio() {
    awk -v a="$(median "$results/$1" "$3")" -v b="$(median "$results/$2" "$3")" 'BEGIN { print a / b }'
}

# One pass: the alternating starts, then the medians and ratios under the heading $1.
run_pass() {
    local run index measured
    for run in $(seq 0 "$runs"); do
        for index in "${!names[@]}"; do
            # Each command is a path and at most a plain option: split at blanks on purpose.
            # shellcheck disable=SC2086
            measure "${names[index]}" ${commands[index]}
        done
        if [ "$run" -eq 0 ]; then
            for index in "${!names[@]}"; do
                rm -f "$results/${names[index]}"
            done
        fi
    done
    printf '%s, median of %d starts\n' "$1" "$runs"
    [ -z "$also" ] || printf '  also: %s\n' "$also"
    printf '  %-40s %10s %12s %12s\n' "" "first map" "first paint" "peak memory"
    for index in "${!names[@]}"; do
        printf '  %-40s %7.1f ms %9.1f ms %9d kB\n' "${labels[index]}" "$(median "$results/${names[index]}" 1)" \
            "$(median "$results/${names[index]}" 2)" "$(median "$results/${names[index]}" 3)"
    done
    for index in "${!names[@]}"; do
        measured=${names[index]}
        [ "$measured" = bare ] || [ "$measured" = text ] && continue
        printf '  %-40s %7.2f %12.2f %12.2f\n' "ratio ${labels[index]} / bare Qt window" \
            "$(ratio "$measured" bare 1)" "$(ratio "$measured" bare 2)" "$(ratio "$measured" bare 3)"
        printf '  %-40s %7.2f %12.2f %12.2f\n' "ratio ${labels[index]} / bare with text" \
            "$(ratio "$measured" text 1)" "$(ratio "$measured" text 2)" "$(ratio "$measured" text 3)"
    done
    if [ -n "$also" ]; then
        printf '  %-40s %7.2f %12.2f %12.2f\n' "ratio wimpel / also" \
            "$(ratio wimpel also 1)" "$(ratio wimpel also 2)" "$(ratio wimpel also 3)"
    fi
    for index in "${!names[@]}"; do
        rm -f "$results/${names[index]}"
    done
}

start_xvfb
# The same session bus for all, or none that answers: unset, libdbus would start one for the
# bare windows on their first run (dbus-launch --autolaunch) and connect to it ever after.
if $bus; then
    start_private_bus
    bus_name="a private session bus"
else
    DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/nobus
    bus_name="no session bus"
fi
export DBUS_SESSION_BUS_ADDRESS
# A runtime folder of their own, as a desktop session gives: without one, Qt warns and the
# program makes a stand-in.
export XDG_RUNTIME_DIR=$results/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

run_pass "without a window manager, $bus_name"
if $window_manager; then
    start_openbox
    run_pass "under openbox, $bus_name"
fi
