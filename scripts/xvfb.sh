# Sourced by the scripts that run the window and by the tests that start the program: a
# fresh virtual X display of their own, the window started and waited for, failures said.
# Every wait here waits for a state, with a bound, and never for a fixed time alone.

SCRIPTS_FOLDER=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Ends the calling test script with its failure, said on stderr.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The calling script's exit actions: on_exit CMD adds CMD (evaluated at exit); they run last
# added first. Each runs to its end whatever the others do, errexit least of all: a process
# left running would hold a test's output open until its time limit.
EXIT_ACTIONS=()
on_exit() {
    EXIT_ACTIONS+=("$1")
    trap run_exit_actions EXIT
}
run_exit_actions() {
    set +e
    local index
    for ((index = ${#EXIT_ACTIONS[@]} - 1; index >= 0; index--)); do
        eval "${EXIT_ACTIONS[index]}" 2>/dev/null
    done
    true
}

# Whether process $1, a child of the calling shell started with &, still runs. Asked of the
# shell's own jobs, not of the process number: once a child has been reaped, its number may
# belong to another test's process, on a busy machine within seconds.
is_running() {
    jobs -pr | grep -qx "$1"
}

# Ends each process given, children of the calling shell, that still runs, and reaps it. A
# stopped process takes no SIGTERM until it runs again.
stop_processes() {
    local process
    for process in "$@"; do
        if is_running "$process"; then
            kill -CONT "$process" 2>/dev/null
            kill -TERM "$process" 2>/dev/null
        fi
        wait "$process" 2>/dev/null
    done
    true
}

# Runs the command after $1 every 50 ms (every $WAIT_INTERVAL seconds, when set) until it
# succeeds, for at most $1 seconds; fails when it never does. The command runs in this
# shell, so it may set variables.
wait_until() {
    # In microseconds; the decimal separator follows the locale.
    local end=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < end)) || return 1
        sleep "${WAIT_INTERVAL:-0.05}"
    done
}

# Waits up to $2 seconds (default ten) until the program of window $1 has handled every X
# event sent to it before, a key, a paste or the mapping of a window among them, as its
# answers to a window manager's pings tell (scripts/ping-window). Fails when none comes.
wait_for_answer() {
    "$SCRIPTS_FOLDER/ping-window" "$1" "${2:-10}"
}

# Starts Xvfb on a display number that is free, exports DISPLAY for it and stops the server
# when the calling script exits.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$display_file" 2>/dev/null &
    XVFB_PID=$!
    on_exit 'stop_processes "$XVFB_PID"'
    wait_until 10 test -s "$display_file" || true
    local number
    number=$(head -n 1 "$display_file")
    rm -f "$display_file"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$number"
    unset WAYLAND_DISPLAY
}

# Starts openbox on the display and waits up to ten seconds until it manages it, as its
# check window on the root window says; stops it when the calling script exits.
start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    OPENBOX_PID=$!
    on_exit 'stop_processes "$OPENBOX_PID"'
    wait_until 10 window_manager_runs || fail "openbox did not start"
}
window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Waits for the mapped window named exactly $1 and prints its id.
wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 || true
}

# Waits up to ten seconds for a mapped window of process $1 other than window $2, such as a
# box or a menu that it opens, and prints its id; prints nothing when none comes.
wait_for_other_window() {
    OTHER_WINDOW=
    wait_until 10 other_window_shows "$1" "$2" || true
    echo "$OTHER_WINDOW"
}
# Whether a mapped window of process $1 other than window $2 shows; sets OTHER_WINDOW.
other_window_shows() {
    OTHER_WINDOW=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | head -n 1 || true)
    [ -n "$OTHER_WINDOW" ]
}

# Starts the command "$@" in the background and waits for its mapped window Form1; sets
# PROGRAM_PID and WINDOW. When no window comes, kills the program and fails.
start_program_window() {
    "$@" &
    PROGRAM_PID=$!
    WINDOW=$(wait_for_window Form1)
    if [ -z "$WINDOW" ]; then
        echo "the window Form1 did not appear" >&2
        kill -KILL "$PROGRAM_PID" 2>/dev/null
        return 1
    fi
}

# Starts a clipboard owner, the command after $1, with its output into file $1, and waits
# up to ten seconds for the line "owned" by which it says it holds the clipboard; stops it
# when the calling script exits, and fails when it never says so.
start_clipboard_owner() {
    local output=$1
    shift
    "$@" >"$output" &
    OWNER_PID=$!
    on_exit 'stop_processes "$OWNER_PID"'
    wait_until 10 grep -q owned "$output" && return 0
    fail "the clipboard owner $1 did not take the clipboard"
}

# Presses "Lösung" in window $1 as a keyboard user does: from the stock table, where the
# focus stands at start, Ctrl+Tab reaches the count field and Tab the button.
press_solve() {
    xdotool windowfocus --sync "$1"
    xdotool key ctrl+Tab Tab space
}

# Waits up to ten seconds for process $1, a child of the calling shell, to end, and sets
# EXIT_CODE to its exit code; fails when it is still running.
wait_for_exit() {
    if ! wait_until 10 has_ended "$1"; then
        echo "process $1 is still running" >&2
        kill -KILL "$1"
        return 1
    fi
    EXIT_CODE=0
    wait "$1" || EXIT_CODE=$?
}
has_ended() {
    ! is_running "$1"
}
