// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as flotix-stat-varianty.txt: the reader takes the file whole or not at all, with a reason
// when it refuses; every section it keeps is within the file's bounds, under a name a variant may
// have and never FLOTIX's, with figures that agree; and what the writer makes of it reads back the same.
#include "fuzz/FuzzCheck.h"
#include "stats/VariantTotals.h"
#include "variants/VariantCheck.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    TOtherTotals totals;
    totals.Section(QStringLiteral("před"))
        ->AddGame({TPlayerClass::Human, QStringLiteral("x"), true, true, 5});
    QString reason;
    if (!ParseOtherTotals(content, totals, &reason)) {
        FUZZ_CHECK(totals.Empty());
        FUZZ_CHECK(!reason.isEmpty());
        return 0;
    }
    FUZZ_CHECK(int(totals.Sections().size()) <= MaxTotalsVariants);
    const TShotRange any = AnyVariantShotRange();
    for (const TVariantSection& section : totals.Sections()) {
        FUZZ_CHECK(VariantTextStorable(section.Variant, MaxVariantName));
        FUZZ_CHECK(!IsClassicTotals(section.Variant));
        FUZZ_CHECK(!section.Totals.Empty());
        FUZZ_CHECK(int(section.Totals.Entries().size()) <= MaxVariantTotalsPlayers);
        for (const TPlayerTotals& e : section.Totals.Entries()) {
            FUZZ_CHECK(e.Name.size() <= MaxVariantTotalsName);
            FUZZ_CHECK(e.Wins <= e.Games && e.SunkWins <= e.Wins);
            FUZZ_CHECK(e.SunkWins == 0 ? e.Best == 0 : e.Best >= any.Fewest && e.Best <= any.Most);
        }
    }
    TOtherTotals again;
    FUZZ_CHECK(ParseOtherTotals(FormatOtherTotals(totals), again));
    FUZZ_CHECK(again.Sections().size() == totals.Sections().size());
    for (size_t i = 0; i < totals.Sections().size(); ++i) {
        FUZZ_CHECK(again.Sections()[i].Variant == totals.Sections()[i].Variant);
        FUZZ_CHECK(again.Sections()[i].Totals.Entries() == totals.Sections()[i].Totals.Entries());
    }
    return 0;
}
