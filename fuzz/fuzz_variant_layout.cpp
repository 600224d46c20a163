// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a variant's layout file, read for each of three variants (two built in and one of odd
// shapes on the biggest board) with and without partial fleets: a refused file leaves the layout as it
// was and gives a reason; a taken one is a layout the check passes under the rule in force, with each
// ship laid one after another where the board says it fits, and what the writer makes of it reads
// back to the same ships.
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzVariants.h"
#include "variants/VariantBoard.h"
#include "variants/VariantLayoutFile.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<TVariant> variants = FuzzVariants();
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const TVariant& variant : variants)
        for (bool partial : {false, true}) {
            const TVariantLayout before{{{0, 0, 0, 0}}};
            TVariantLayout layout = before;
            const QString reason = ReadVariantLayout(content, variant, variant.Contact, {partial}, layout);
            if (!reason.isEmpty()) {
                FUZZ_CHECK(layout == before);
                continue;
            }
            FUZZ_CHECK(VariantLayoutProblem(variant, variant.Contact, layout, {partial}).isEmpty());
            const TVariantBoard board(variant, variant.Contact);
            TVariantCells blocked;
            for (const TVariantShip& ship : layout.Ships) {
                FUZZ_CHECK(board.Fits(blocked, ship));
                board.Lay(blocked, ship);
            }
            TVariantLayout again;
            FUZZ_CHECK(ReadVariantLayout(FormatVariantLayout(variant, variant.Contact, layout), variant,
                                         variant.Contact, {partial}, again)
                           .isEmpty());
            FUZZ_CHECK(again == layout);
        }
    return 0;
}
