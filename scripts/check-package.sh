#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game and its Debian package, from the configured and built tree in build/:
#  - every file of the source tree says its licence (reuse lint);
#  - a staged install (DESTDIR) holds exactly the expected files, the menu entry and the AppStream
#    data validate and the manual pages format without a warning;
#  - cpack makes the .deb, and lintian (pedantic, with its informational tags) finds no error or
#    warning and none of the hardening and stripping faults in it;
#  - the package's files, unpacked into a scratch directory, give a program that answers --version
#    without a display, and checks from another directory, writing nothing, that it finds its
#    sounds and its modules; started as the menu entry starts it (under Xvfb), it keeps flotix.cfg
#    in the per-user directory, and from a terminal in the working directory; its window comes up
#    without the modules (nor Qt Multimedia, Qt Network or Avahi's client library) loaded before they
#    are needed; the package depends on that library.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

reuse lint >"$scratch/reuse.log" 2>&1 || { cat "$scratch/reuse.log"; echo "reuse lint failed." >&2; exit 1; }
echo "reuse lint: every file carries its copyright and licence."

stage="$scratch/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
expected="usr/games/flotix
usr/share/applications/flotix.desktop
usr/share/doc/flotix/changelog.gz
usr/share/doc/flotix/copyright
usr/share/lintian/overrides/flotix
usr/share/man/cs/man6/flotix.6.gz
usr/share/man/man6/flotix.6.gz
usr/share/metainfo/cz.flotix.flotix.metainfo.xml"
for size in 16 32 48 64 128 256; do
    expected+=$'\n'"usr/share/icons/hicolor/${size}x${size}/apps/flotix.png"
done
for wav in resources/sounds/*.wav; do
    expected+=$'\n'"usr/share/games/flotix/$(basename "$wav")"
done
moduledir=$(sed -n 's/^FLOTIX_INSTALL_MODULEDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
for module in sound net; do
    expected+=$'\n'"usr/$moduledir/libflotix-$module.so"
done
found=$(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort)
if ! diff <(LC_ALL=C sort <<<"$expected") <(echo "$found"); then
    echo "The staged install differs from the expected files (< expected, > found)." >&2
    exit 1
fi
for size in 16 32 48 64 128 256; do
    file "$stage/usr/share/icons/hicolor/${size}x${size}/apps/flotix.png" | grep -q "PNG image data, $size x $size" ||
        { echo "The ${size}x${size} icon is not a PNG of that size." >&2; exit 1; }
done
desktop-file-validate "$stage/usr/share/applications/flotix.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/cz.flotix.flotix.metainfo.xml"
for page in man6/flotix.6.gz cs/man6/flotix.6.gz; do
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$stage/usr/share/man/$page" 2>&1 >/dev/null |
        (! grep .) || { echo "The manual page $page has warnings." >&2; exit 1; }
done
echo "Staged install: $(wc -l <<<"$found") files as expected; desktop entry and AppStream data valid."

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/flotix_*.deb)
dpkg-deb --field "$deb" Package Version Depends Recommends
# The network module lists the games on the local network through Avahi's client library.
dpkg-deb --field "$deb" Depends | grep -q 'libavahi-client3' ||
    { echo "The package does not depend on libavahi-client3, which the network module links." >&2; exit 1; }
# Lintian's exit status counts errors only: warnings and the tags below, which lintian shows only when
# asked, fail here too.
lintian -i -I --pedantic --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || true
cat "$scratch/lintian.log"
if grep -E '^[EW]: |hardening-no-bindnow|hardening-no-fortify-functions|hardening-no-pie|binary-has-unneeded-section' \
    "$scratch/lintian.log"; then
    echo "lintian found the faults above in $(basename "$deb")." >&2
    exit 1
fi
echo "lintian -I --pedantic: no error, warning, hardening or stripping fault in $(basename "$deb")"

unpacked="$scratch/unpacked"
dpkg-deb -x "$deb" "$unpacked"
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere" "$scratch/data-home"
game="$unpacked/usr/games/flotix"
version=$(dpkg-deb --field "$deb" Version)
# No display: what prints and ends must not ask for one.
report=$(cd "$elsewhere" && env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$game" --version | head -n 1)
[ "$report" = "FLOTIX $version" ] || { echo "--version printed \"$report\"." >&2; exit 1; }
status=0
(cd "$elsewhere" && env -u DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$game" --no-such-option 2>/dev/null) || status=$?
[ "$status" -eq 2 ] || { echo "An unknown option ended with status $status, not 2." >&2; exit 1; }

# Whether sound can be played depends on the machine; where the sounds come from does not.
status=0
report=$(cd "$elsewhere" && env -u DISPLAY timeout 60 "$game" --check-sounds) || status=$?
echo "$report"
data="$unpacked/usr/share/games/flotix"
case "$status:$report" in
    "0:sounds available $data" | "1:sounds silent $data: "*) ;;
    *) echo "The unpacked game did not find its sounds (status $status)." >&2; exit 1 ;;
esac
report=$(cd "$elsewhere" && env -u DISPLAY timeout 60 "$game" --check-modules)
echo "$report"
[ "$report" = "modules $unpacked/usr/$moduledir" ] || { echo "The unpacked game did not find its modules." >&2; exit 1; }
[ -z "$(ls -A "$elsewhere")" ] || { echo "The checks wrote into the working directory:" "$(ls -A "$elsewhere")" >&2; exit 1; }
echo "Unpacked package: --version without a display; sounds and modules found from another directory, nothing written."

# A display of its own, free whatever else runs on the machine: Xvfb picks the number and tells it.
# -noreset: without it the server resets when its last client goes (the game just stopped, or
# xdotool between two polls), and a client connecting during the reset is refused.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start." >&2; exit 1; }
display=:$(head -n 1 "$scratch/display")
# Started as the menu entry starts it, then from a terminal: the window comes up, flotix.cfg is
# where it belongs, and neither module nor the libraries under them is loaded before it is needed.
for how in menu terminal; do
    options=()
    [ "$how" = menu ] && options=(--user-dir)
    (cd "$elsewhere" && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$scratch/data-home" \
        exec "$game" "${options[@]}") >/dev/null 2>&1 &
    game_pid=$!
    # Polled: a window that goes while xdotool walks the tree (the splash) makes it fail once.
    shown=0
    for _ in $(seq 300); do
        if DISPLAY=$display xdotool search --onlyvisible --name '^FLOTIX$' >/dev/null 2>&1; then
            shown=1
            break
        fi
        sleep 0.1
    done
    [ "$shown" = 1 ] || { kill "$game_pid"; echo "The unpacked game showed no window ($how)." >&2; exit 1; }
    loaded=$(grep -o 'lib\(flotix-[a-z]*\|Qt6Multimedia\|Qt6Network\|avahi-client\)\.so[.0-9]*' "/proc/$game_pid/maps" | sort -u || true)
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    [ -z "$loaded" ] || { echo "Loaded at start-up, before any use:" $loaded >&2; exit 1; }
    if [ "$how" = menu ]; then
        [ -f "$scratch/data-home/flotix/flotix.cfg" ] && [ -z "$(ls -A "$elsewhere")" ] ||
            { echo "With --user-dir flotix.cfg belongs in the per-user directory only." >&2; exit 1; }
    else
        [ -f "$elsewhere/flotix.cfg" ] ||
            { echo "Without --user-dir flotix.cfg belongs in the working directory." >&2; exit 1; }
    fi
done
echo "Unpacked package: --user-dir keeps flotix.cfg per user, a terminal start in the working directory;"
echo "the window comes up with neither module loaded."
