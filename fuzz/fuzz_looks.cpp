// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as flotix-vzhled.cfg: the reader takes the file whole or not at all, every look it keeps
// is one the game could show (a name it may key, a colour of the palette, a picture of a known form),
// and what the writer makes of it reads back to the same looks.
#include "fuzz/FuzzCheck.h"
#include "looks/Looks.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    TLooks looks;
    looks.Set(QStringLiteral("before"), {1, QString()});
    if (!ParseLooks(content, looks)) {
        FUZZ_CHECK(looks.All().isEmpty());
        return 0;
    }
    FUZZ_CHECK(looks.All().size() <= MaxLookEntries);
    for (auto it = looks.All().cbegin(); it != looks.All().cend(); ++it) {
        FUZZ_CHECK(LookNameStorable(it.key()));
        const TPlayerLook& look = it.value();
        FUZZ_CHECK(!look.IsDefault());
        FUZZ_CHECK(look.Colour >= -1 && look.Colour < LookColourCount);
        FUZZ_CHECK(look.Picture.isEmpty() || IsBuiltInPicture(look.Picture) || OwnPictureNumber(look.Picture) > 0);
    }
    TLooks again;
    FUZZ_CHECK(ParseLooks(FormatLooks(looks), again));
    FUZZ_CHECK(again == looks);
    return 0;
}
