// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as flotix.cfg: the reader applies them to settings kept the way the window's menus keep
// them, every setting stays in its range, and what the writer makes of the result reads back to it.
#include "fuzz/FuzzCheck.h"
#include "fuzz/MenuSettings.h"
#include "model/GameRules.h"
#include "model/ShipShape.h"
#include "settings/Config.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

bool SameValues(const TConfigValues& a, const TConfigValues& b) {
    return a.Kind1 == b.Kind1 && a.Kind2 == b.Kind2 && a.Name1 == b.Name1 && a.Name2 == b.Name2 &&
           a.Corners == b.Corners && a.Reveal == b.Reveal && a.Sounds == b.Sounds && a.Music == b.Music &&
           a.Hints == b.Hints;
}

void CheckRanges(const TMenuSettings& s) {
    FUZZ_CHECK(s.Kind[0] == 0 || s.Kind[0] == 1);
    FUZZ_CHECK(s.Kind[1] == 0 || s.Kind[1] == 1);
    FUZZ_CHECK(s.Demo == (s.Kind[0] == 1 && s.Kind[1] == 1));
    FUZZ_CHECK(s.Rules.Reveal <= rmFull && int(s.Rules.Reveal) == s.Reveal);
    // The zone of the rules is one of the two tables and agrees with the corner item.
    const TZone zone = ZoneOf(s.Rules);
    if (s.Corners)
        FUZZ_CHECK(zone.Offsets == PlusZone && zone.Count == 5);
    else
        FUZZ_CHECK(zone.Offsets == SquareZone && zone.Count == 9);
    FUZZ_CHECK(zone.CornersMayTouch() == s.Corners);
}

// Reads a file into fresh start settings.
TConfigValues ReadBack(const QByteArray& file) {
    TMenuSettings fresh;
    FUZZ_CHECK(ApplyConfiguration(file, fresh)); // the writer's file is never faulty
    CheckRanges(fresh);
    return fresh.Values();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    TMenuSettings settings;
    ApplyConfiguration(content, settings); // a faulty line only ends the reading
    CheckRanges(settings);

    const TConfigValues read = settings.Values();
    const QByteArray written = FormatConfiguration(read);
    const TConfigValues again = ReadBack(written);

    // The writer puts each player's kind before its name, but the right player's kind line renames a
    // left computer ("Počítač", or "Počítač I." in a demonstration). Everything else comes back as it was,
    // names byte for byte.
    TConfigValues expected = read;
    if (read.Kind1 == 1)
        expected.Name1 = read.Kind2 == 1 ? QStringLiteral("Počítač I.") : QStringLiteral("Počítač");
    FUZZ_CHECK(SameValues(again, expected));

    // From there on writing and reading are a fixed point, to the byte.
    const QByteArray rewritten = FormatConfiguration(again);
    FUZZ_CHECK(SameValues(ReadBack(rewritten), again));
    FUZZ_CHECK(FormatConfiguration(ReadBack(rewritten)) == rewritten);
    return 0;
}
