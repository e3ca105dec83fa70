#!/bin/sh
# scripts/lans leaves nothing behind: once its command has failed, or the script itself has
# been terminated or killed, no process remains in any namespace it made, and `ip netns list`
# stays empty. Exit status 77 (skipped) where the topology cannot be made.
#   topology_lifetime_test.sh SCRIPTS_LANS
set -eu
lans=$1
work=$(mktemp -d)
# A topology still running when the test fails is ended with it.
clean_up() {
    for started in "$work"/*/topology; do
        [ ! -f "$started" ] || kill -KILL "$(cat "$started")" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The command writes the namespaces of the computer and of each LAN, as "net:[inode]".
# shellcheck disable=SC2016
record='readlink /proc/self/ns/net >"$0/ns.part"
for lan in $VISTREL_LANS; do
    eval "pid=\$VISTREL_LAN_$(echo "$lan" | tr a-z A-Z)_PID"
    readlink "/proc/$pid/ns/net" >>"$0/ns.part"
done
mv "$0/ns.part" "$0/ns"'

# The processes whose network namespace is one that the topology recorded in directory $1.
processes_left() {
    find /proc/[0-9]*/ns/net -maxdepth 0 -printf '%l\n' 2>/dev/null | grep -cxFf "$1/ns" || true
}

# Waits until no process is left in the namespaces recorded in directory $1; $2 says after what.
expect_nothing_left() {
    tries=0
    while [ "$(processes_left "$1")" -ne 0 ]; do
        tries=$((tries + 1))
        [ "$tries" -le 100 ] || fail "$2: processes remain in the topology's namespaces"
        sleep 0.05
    done
    [ -z "$(ip netns list 2>/dev/null)" ] || fail "$2: ip netns list is not empty"
}

wait_for_record() {
    tries=0
    while [ ! -s "$1/ns" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 600 ] || fail "the topology did not come up"
        sleep 0.05
    done
}

status=0
mkdir "$work/failing"
"$lans" sh -c "$record; exit 5" "$work/failing" || status=$?
[ "$status" -ne 77 ] || exit 77
[ "$status" -eq 5 ] || fail "a failing command's status came back as $status"
[ "$(wc -l <"$work/failing/ns")" -eq 3 ] || fail "expected the computer and two LANs"
expect_nothing_left "$work/failing" "after a failing command"

# One topology terminated and one killed, side by side: each records into a directory of its
# own.
for signal in TERM KILL; do
    mkdir "$work/$signal"
    "$lans" sh -c "$record; exec sleep 600" "$work/$signal" &
    echo "$!" >"$work/$signal/topology"
done
for signal in TERM KILL; do
    wait_for_record "$work/$signal"
done
for signal in TERM KILL; do
    topology=$(cat "$work/$signal/topology")
    kill "-$signal" "$topology"
    wait "$topology" || true
    rm "$work/$signal/topology"
done
for signal in TERM KILL; do
    expect_nothing_left "$work/$signal" "after $signal"
done
echo "topology_lifetime: nothing left behind"
