#!/bin/bash
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every code folder includes only folders below it. The order is the one block of
# docs/architecture.md that follows the line "<!-- folder order -->": folder names separated by "<",
# lowest first. A folder is a file's own directory at any depth, so a window-side subfolder
# (stats/ui) has a place of its own; every folder that holds code must be in the order.
# Usage: check-folder-order.sh [ROOT]  (the project's root by default)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"
doc=docs/architecture.md
[ -f "$doc" ] || { echo "$root/$doc is missing" >&2; exit 2; }

order=$(awk '/<!-- folder order -->/ { found = 1; next }
             found && /^```/ { if (inside) exit; inside = 1; next }
             inside { gsub(/</, " "); print }' "$doc" | tr -s ' \t' '\n' | sed '/^$/d')
[ -n "$order" ] || { echo "$doc holds no folder order" >&2; exit 2; }

# The code folders: everything but tests, tools, data and build trees.
files=$(find . \( -path './.*' -o -path './build*' -o -path ./tests -o -path ./fuzz \
    -o -path ./bench -o -path ./tools -o -path ./scripts -o -path ./resources -o -path ./docs -o -path ./install \
    -o -path ./LICENSES \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort)

# Each file's includes of the form "folder/File.h" that name a file of the tree, as "file target";
# the others are Qt's, the system's or generated.
includes=$(for f in $files; do
    sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+\/[^"]+)".*/\1/p' "$f" |
        while read -r target; do
            # As the compiler finds it: beside the including file first, then from the root.
            if [ -f "$(dirname "$f")/$target" ]; then
                echo "$f $(realpath --relative-to=. -m "$(dirname "$f")/$target")"
            elif [ -f "$target" ]; then
                echo "$f $target"
            fi
        done
done)

status=0
found=$(awk -v order="$order" -v files="$files" -v includes="$includes" '
function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
BEGIN {
    n = split(order, names, "\n")
    for (i = 1; i <= n; i++) {
        if (names[i] in rank) { print "folder " names[i] " stands twice in the order"; bad = 1 }
        rank[names[i]] = i
    }
    split(files, list, "\n")
    for (i in list) if (list[i] != "") present[folder(list[i])] = 1
    for (f in present) if (!(f in rank)) { print "folder " f " holds code but is not in the order"; bad = 1 }
    for (i = 1; i <= n; i++) if (!(names[i] in present)) { print "folder " names[i] " is in the order but holds no code"; bad = 1 }
    m = split(includes, lines, "\n")
    for (i = 1; i <= m; i++) {
        if (split(lines[i], pair, " ") != 2) continue
        from = folder(pair[1]); to = folder(pair[2])
        if (from == to || !(from in rank)) continue
        if (!(to in rank)) { print pair[1] " includes " pair[2] ": " to " is not a code folder"; bad = 1; continue }
        if (rank[to] > rank[from]) { print pair[1] " includes " pair[2] ": " to " stands above " from; bad = 1 }
    }
    exit bad
}') || status=$?
if [ "$status" -ne 0 ]; then
    echo "$found" | sort >&2
    echo "Every folder includes only folders below it in the order of $doc; move the code or the line." >&2
    exit 1
fi
echo "Every folder includes only folders below it ($(echo "$order" | wc -l) folders)."
