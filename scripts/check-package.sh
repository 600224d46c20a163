#!/usr/bin/env bash
# The installed game and its Debian package, from the configured and built tree in build/:
#  - a staged install (DESTDIR) holds exactly the expected files, and the menu entry and the
#    AppStream data validate;
#  - cpack makes the .deb and lintian finds no error in it;
#  - the package's files, unpacked into a scratch directory, give a game that, started under Xvfb
#    from another directory, finds its sounds; with --user-dir it keeps flotix.cfg in the per-user
#    directory; it has its two modules, and does not load them (nor Qt Multimedia or Qt Network)
#    before they are needed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

stage="$scratch/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
expected="usr/games/flotix
usr/share/applications/flotix.desktop
usr/share/doc/flotix/changelog.gz
usr/share/doc/flotix/copyright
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
# Lintian's exit status counts errors only; warnings and notes are shown and let through.
lintian --tag-display-limit 0 "$deb"
echo "lintian: no error in $(basename "$deb")"

unpacked="$scratch/unpacked"
dpkg-deb -x "$deb" "$unpacked"
display=:93
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && break
    sleep 0.1
done
elsewhere="$scratch/elsewhere"
mkdir -p "$elsewhere" "$scratch/data-home"
report=$(cd "$elsewhere" && DISPLAY=$display QT_QPA_PLATFORM=xcb timeout 60 "$unpacked/usr/games/flotix" --check-sounds)
echo "$report"
[ "$report" = "sounds available $unpacked/usr/share/games/flotix" ] ||
    { echo "The unpacked game did not find its sounds." >&2; exit 1; }
[ -f "$elsewhere/flotix.cfg" ] || { echo "Without --user-dir flotix.cfg belongs in the working directory." >&2; exit 1; }
(cd "$elsewhere" && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$scratch/data-home" timeout 60 \
    "$unpacked/usr/games/flotix" --user-dir --check-sounds >/dev/null)
[ -f "$scratch/data-home/flotix/flotix.cfg" ] ||
    { echo "With --user-dir flotix.cfg belongs in the per-user directory." >&2; exit 1; }
echo "Unpacked package: sounds found from another directory; --user-dir keeps flotix.cfg per user."

report=$(cd "$elsewhere" && DISPLAY=$display QT_QPA_PLATFORM=xcb timeout 60 "$unpacked/usr/games/flotix" --check-modules)
echo "$report"
[ "$report" = "modules $unpacked/usr/$moduledir" ] || { echo "The unpacked game did not find its modules." >&2; exit 1; }
# Started as a player starts it, the game shows its window without the modules or the libraries
# under them.
(cd "$elsewhere" && DISPLAY=$display QT_QPA_PLATFORM=xcb exec "$unpacked/usr/games/flotix") >/dev/null 2>&1 &
game_pid=$!
DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^FLOTIX$' >/dev/null ||
    { kill "$game_pid"; echo "The unpacked game showed no window." >&2; exit 1; }
loaded=$(grep -o 'lib\(flotix-[a-z]*\|Qt6Multimedia\|Qt6Network\)\.so[.0-9]*' "/proc/$game_pid/maps" | sort -u || true)
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
[ -z "$loaded" ] || { echo "Loaded at start-up, before any use:" $loaded >&2; exit 1; }
echo "Unpacked package: both modules load; none of them is loaded before it is needed."
