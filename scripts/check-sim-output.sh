#!/bin/sh
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The classic game's figures from flotix_sim, byte for byte as recorded: the computer's levels and
# the generator must keep their order of random draws whatever is rebuilt beneath them.
# usage: check-sim-output.sh FLOTIX_SIM [--record]   (--record writes the recorded output anew)
sim=$1
record=$2
data="$(dirname "$0")/../tests/data/sim"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
failed=0

# name, then the options; every case with a shots file records that too.
while read -r name options; do
    [ -z "$name" ] && continue
    case "$options" in
    *--shots*) options=$(echo "$options" | sed "s|--shots|--shots $work/$name.shots|") ;;
    esac
    # shellcheck disable=SC2086
    if ! "$sim" $options >"$work/$name.out" 2>"$work/$name.err"; then
        echo "$name: flotix_sim $options failed:"
        cat "$work/$name.err"
        failed=1
        continue
    fi
    for kind in out shots; do
        [ -f "$work/$name.$kind" ] || continue
        if [ "$record" = "--record" ]; then
            cp "$work/$name.$kind" "$data/$name.$kind"
        elif ! cmp -s "$work/$name.$kind" "$data/$name.$kind"; then
            echo "$name.$kind differs from the recorded output (flotix_sim $options):"
            diff "$data/$name.$kind" "$work/$name.$kind" | head -20
            failed=1
        fi
    done
done <<CASES
votes-both      --games 300 --seed 1
votes-square    --games 200 --seed 42 --rule square --paired
weak-both       --games 200 --seed 7 --level weak --shots
weak-plus       --games 100 --seed 11 --level weak --rule plus --paired
normal-square   --games 200 --seed 3 --level normal --rule square --shots
normal-both     --games 150 --seed 9 --level normal --paired --shots
strong-square   --games 12 --seed 5 --level strong --rule square --shots
strong-plus     --games 8 --seed 13 --level strong --rule plus --paired --shots
CASES

# FLOTIX played as one variant among the others is the classic game: with each game seeded by its
# number, the computer at every level fires the same shots at the same fleets.
for case in "weak 80" "normal 80" "strong 3"; do
    set -- $case
    classic=$("$sim" --games "$2" --seed 4 --level "$1" --paired | grep " $1 ")
    variant=$("$sim" --variant FLOTIX --games "$2" --seed 4 --level "$1" --paired | grep " $1 " | grep -v "standard error")
    if [ -z "$classic" ] || [ "$classic" != "$variant" ]; then
        echo "FLOTIX as a variant plays otherwise than the classic game at level $1:"
        echo "$classic"
        echo "$variant"
        failed=1
    fi
done
exit $failed
