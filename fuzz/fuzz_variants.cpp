// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as flotix-varianty.cfg: the reader takes the file whole or not at all, with a reason when
// it refuses; every variant it keeps is one the checks accept, under a name of its own, with a choice
// that names a variant there is; and what the writer makes of it reads back to the same variants.
#include "fuzz/FuzzCheck.h"
#include "variants/VariantCheck.h"
#include "variants/VariantsFile.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    TVariantsFile file;
    file.Chosen = QStringLiteral("Salva");
    QString reason;
    if (!ParseVariants(content, file, &reason)) {
        FUZZ_CHECK(file == TVariantsFile());
        FUZZ_CHECK(!reason.isEmpty());
        return 0;
    }
    FUZZ_CHECK(reason.isEmpty());
    FUZZ_CHECK(int(file.Own.size()) <= MaxOwnVariants);
    FUZZ_CHECK(VariantsFileProblem(file).isEmpty());
    for (const TVariant& variant : file.Own) {
        FUZZ_CHECK(OwnVariantProblem(variant).isEmpty());
        FUZZ_CHECK(variant.ShipCount() <= VariantMaxShips);
        FUZZ_CHECK(variant.CellCount() <= variant.Width * variant.Height);
        for (const TShipKind& kind : variant.Kinds)
            FUZZ_CHECK(ShapeConnected(kind.Shape));
    }
    TVariantsFile again;
    FUZZ_CHECK(ParseVariants(FormatVariants(file), again));
    FUZZ_CHECK(again == file);
    return 0;
}
