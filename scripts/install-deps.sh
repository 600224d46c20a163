#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the game, its tests and its tools need, but only those missing.
set -euo pipefail
BUILD_PKGS="qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools libfontconfig-dev libavahi-client-dev pkg-config libgtest-dev libbenchmark-dev cmake ninja-build g++"
RUN_PKGS="libqt6widgets6 libqt6svg6 libqt6multimedia6 gstreamer1.0-plugins-good fonts-dejavu-core fonts-liberation2 qt6-translations-l10n"
TEST_PKGS="xvfb xdotool imagemagick x11-utils clang libclang-rt-14-dev desktop-file-utils appstream lintian dpkg-dev file reuse man-db avahi-daemon avahi-utils dbus iproute2"
want="$BUILD_PKGS $RUN_PKGS"
[ "${1:-}" = "--tests" ] && want="$want $TEST_PKGS"
missing=""
for p in $want; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
# The tests run an avahi-daemon of their own in a network namespace; installing the package must not
# start the system's daemon on this machine's real interfaces, so service starts are refused while
# it is installed (where no policy of the machine's own says otherwise).
policy=/usr/sbin/policy-rc.d
if [[ " $missing " == *" avahi-daemon "* ]] && [ ! -e "$policy" ]; then
    trap '$SUDO rm -f "$policy"' EXIT
    printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
    $SUDO chmod 755 "$policy"
fi
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
