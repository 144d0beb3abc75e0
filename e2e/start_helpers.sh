# Sourced by the start routine's end-to-end tests, with scripts/xvfb.sh: the program's
# signal handling as /proc shows it, displays that a start cannot use, a session bus of the
# test's own.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"

# Whether process $1 runs executable $2 and has its own handler for SIGTERM (signal 15: bit
# 14 of SigCgt). Until it has exec'd the program, $! is the forked shell, which catches
# SIGTERM itself and would end with 143; the executable is read first, so the mask read
# after it is the program's.
catches_sigterm() {
    local executable mask
    executable=$(readlink "/proc/$1/exe" 2>/dev/null) || return 1
    [ "$executable" = "$2" ] || return 1
    mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [ -n "$mask" ] && (((16#$mask >> 14) & 1))
}

# Waits up to ten seconds until process $1 has its handlers in place, as started from
# program $2; polled every millisecond, so that a signal sent then comes early in the start.
wait_for_handlers() {
    local executable
    executable=$(readlink -f "$2")
    WAIT_INTERVAL=0.001 wait_until 10 handlers_in_place "$1" "$executable" ||
        fail "the program did not catch SIGTERM within ten seconds"
}
handlers_in_place() {
    catches_sigterm "$1" "$2" && return 0
    is_running "$1" || fail "the program ended before it caught SIGTERM"
    return 1
}

# Whether a connection to the Unix socket at path $1 (or, for a path that ends in "/", at
# any socket in that folder) waits to be accepted, as one to a stopped server waits: the
# kernel lists it with the listening socket's path and the state "connecting" (02).
connection_waits_at() {
    awk -v path="$1" '
        $6 == "02" && ($8 == path || $8 == "@" path || (path ~ /\/$/ && index($8, path) == 1)) { found = 1 }
        END { exit !found }' /proc/net/unix
}

# Leaves a Unix socket at path $1 that nothing listens on, as a server that died leaves it.
make_dead_socket() {
    python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$1"
}

# Claims an X display number that no server uses and prints it. The lock file names this
# shell, so that an X server started meanwhile takes another number; release_display
# removes it again, with the socket a case may have left in its place.
claim_free_display() {
    local number
    for number in $(seq 100 999); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
        (set -o noclobber; printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null || continue
        echo "$number"
        return 0
    done
    return 1
}
release_display() {
    rm -f "/tmp/.X$1-lock" "/tmp/.X11-unix/X$1"
}

# Starts a session bus that listens at D-Bus address $1, run through the command prefix
# that follows (an env with the test's settings, or nothing); sets BUS_PID and BUS_ADDRESS.
start_session_bus() {
    local listen=$1 address_file
    shift
    address_file=$(mktemp)
    "$@" dbus-daemon --session --nofork --print-address=3 --address="$listen" 3>"$address_file" &
    BUS_PID=$!
    wait_until 5 test -s "$address_file" || true
    BUS_ADDRESS=$(head -n 1 "$address_file")
    rm -f "$address_file"
    [ -n "$BUS_ADDRESS" ] || fail "the session bus did not start"
}
