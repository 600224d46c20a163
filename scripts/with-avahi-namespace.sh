#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an Avahi daemon of its own: in a new network and mount namespace whose only
# interface is the loopback (multicast switched on), with a D-Bus system bus and an avahi-daemon made
# for it, so that no mDNS packet can reach a real interface of this machine and no daemon of the
# machine is touched. Needs root (CI is root). Anything that cannot be made fails with the reason;
# the daemons are ended by their process ids when the command is done.
#   with-avahi-namespace.sh COMMAND [ARGS...]
# Inside, FLOTIX_AVAHI_CONF names the daemon's configuration (a test stops and starts the daemon).
set -uo pipefail
fail() {
    echo "with-avahi-namespace: FAILED: $*" >&2
    exit 1
}
[ $# -ge 1 ] || fail "no command given"

if [ "${FLOTIX_AVAHI_NAMESPACE:-}" != "inside" ]; then
    [ "$(id -u)" -eq 0 ] || fail "a network namespace with its own avahi-daemon needs root (run as root, as CI does)"
    for tool in unshare ip mount dbus-daemon avahi-daemon avahi-publish; do
        command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --tests installs it)"
    done
    FLOTIX_AVAHI_NAMESPACE=inside exec unshare --net --mount --fork "$0" "$@"
    fail "unshare --net --mount --fork could not be run"
fi

# A fresh network namespace has the loopback interface only; anything else means this is not one.
others=$(ip -o link show | awk -F': ' '$2 != "lo" {print $2}')
[ -z "$others" ] || fail "the namespace has interfaces besides the loopback: $others"
ip link set lo up || fail "the loopback interface cannot be brought up"
ip link set lo multicast on || fail "multicast cannot be switched on for the loopback interface"
# Nothing mounted here reaches the machine's own mount table.
mount --make-rprivate / || fail "the mount namespace cannot be made private"
mount -t tmpfs tmpfs /run || fail "a tmpfs cannot be mounted on /run"
mkdir -p /run/dbus /run/avahi-daemon

scratch=$(mktemp -d)
dbus_pid=""
cleanup() {
    avahi-daemon -k 2>/dev/null
    for _ in $(seq 50); do avahi-daemon -c 2>/dev/null || break; sleep 0.1; done
    [ -z "$dbus_pid" ] || kill "$dbus_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

cat >"$scratch/avahi-daemon.conf" <<'CONF'
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
ratelimit-interval-usec=1000000
ratelimit-burst=1000
[wide-area]
enable-wide-area=no
[publish]
publish-workstation=no
publish-hinfo=no
[reflector]
enable-reflector=no
CONF
export FLOTIX_AVAHI_CONF="$scratch/avahi-daemon.conf"

dbus_pid=$(dbus-daemon --system --fork --print-pid) || fail "dbus-daemon --system could not be started"
avahi-daemon --no-drop-root --no-chroot -f "$FLOTIX_AVAHI_CONF" -D 2>"$scratch/avahi.log" ||
    fail "avahi-daemon could not be started: $(cat "$scratch/avahi.log")"
for _ in $(seq 100); do
    avahi-daemon -c 2>/dev/null && break
    sleep 0.1
done
avahi-daemon -c 2>/dev/null || fail "avahi-daemon does not run 10 s after its start"

"$@"
