// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"

#include "model/Abort.h"
#include "settings/CodePage.h"
#include "settings/TextFile.h"

#include <QFile>
#include <cstring>

// Reads and writes the settings as text made of sections and key=value lines. Reading remembers
// the current section from line to line and turns each known pair into a call on TConfigTarget,
// until a faulty line ends it. Writing goes the other way, from TConfigValues to a fixed sequence
// of lines. Both directions use the two name tables here, whose order must match TSection and
// TKey, because the enum values are their indexes.
const char* const ConfigSections[4] = {"levy hrac", "pravy hrac", "nastaveni", "napoveda"};
const char* const ConfigKeys[7] = {"kdo", "jmeno", "rohy", "okoli", "zvuky", "hudba", "popisky"};

namespace {

enum TSection { secLeft = 0, secRight = 1, secSettings = 2, secHelp = 3 };
enum TKey { keyKdo = 0, keyJmeno = 1, keyRohy = 2, keyOkoli = 3, keyZvuky = 4, keyHudba = 5, keyPopisky = 6 };

// The comparison is exact, case included: "Zvuky" is not found and gives -1.
int IndexOf(const char* const* names, int count, const QByteArray& name) {
    for (int i = 0; i < count; ++i)
        if (name == QByteArrayView(names[i])) return i;
    return -1;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A boolean of the file: true when the low byte of the number is not zero, so 256 reads as false.
bool AsBoolean(int32_t number) {
    // The cast gives negative numbers a defined bit pattern: -1 reads as true, -256 (0xFFFFFF00)
    // as false.
    return (uint32_t(number) & 0xFFu) != 0;
}

// Applies one key line; false when the value is no number where the key needs one.
bool ApplyPair(int section, int key, const QByteArray& value, TConfigTarget& target) {
    int32_t number = 0;
    // Called only in the branches that need a number, so a name or an ignored key never fails for
    // not being one.
    auto needNumber = [&] { return ParseConfigNumber(value, number); };
    switch (section) {
    case secLeft:
    case secRight: {
        const int side = section == secLeft ? 1 : 2;
        if (key == keyKdo) {
            if (!needNumber()) return false;
            // Another number is ignored rather than faulty: "kdo=5" leaves the side as it was and
            // reading goes on.
            if (number == 0 || number == 1) target.ChooseKind(side, number);
        } else if (key == keyJmeno) {
            target.SetName(side, FromCp1250(value));
        }
        return true;
    }
    case secSettings:
        switch (key) {
        case keyRohy:
            if (!needNumber()) return false;
            // The target offers only a toggle, so 1 flips the state and 0 leaves it. The result
            // equals the file's value when corners are off beforehand; a second "rohy=1" flips
            // them back. Hints work the same way.
            if (AsBoolean(number)) target.ToggleCorners();
            return true;
        case keyOkoli:
            if (!needNumber()) return false;
            if (number >= 0 && number <= 2) target.ChooseReveal(number);
            return true;
        case keyZvuky:
            if (!needNumber()) return false;
            target.SetSounds(AsBoolean(number));
            return true;
        case keyHudba:
            if (!needNumber()) return false;
            target.SetMusic(AsBoolean(number));
            return true;
        default:
            // A known key in a section that has no use for it is accepted without effect.
            return true;
        }
    case secHelp:
        if (key == keyPopisky) {
            if (!needNumber()) return false;
            if (AsBoolean(number)) target.ToggleHints();
        }
        return true;
    }
    return true;
}

// Applies one line; false when it is faulty.
bool ApplyLine(const QByteArray& line, int& section, TConfigTarget& target) {
    if (line.isEmpty()) return true;
    if (line[0] == ' ' || line[0] == ';') return true;
    if (line[0] == '[') {
        const qsizetype close = line.indexOf(']', 1);
        // Text after the bracket is ignored. Without a closing bracket the name is empty, matches
        // no section and makes the line faulty.
        const QByteArray name = close < 0 ? QByteArray() : line.mid(1, close - 1);
        const int index = IndexOf(ConfigSections, 4, name);
        if (index < 0) return false;
        section = index;
        return true;
    }
    const qsizetype equals = line.indexOf('=');
    // The split is at the first '=', so "jmeno=A=B" gives the value "A=B". Nothing is trimmed:
    // "jmeno =A" has an unknown key and is faulty, as is a line without '='.
    const QByteArray key = equals < 0 ? QByteArray() : line.left(equals);
    const QByteArray value = equals < 0 ? QByteArray() : line.mid(equals + 1);
    const int index = IndexOf(ConfigKeys, 7, key);
    if (index < 0) return false;
    return ApplyPair(section, index, value, target);
}

} // namespace

// Decimal numbers outside the 32-bit signed range are no numbers. A hexadecimal number is a 32-bit pattern
// ("$FFFFFFFF" is -1, leading zeros allowed); one that needs more than 32 bits is no number.
bool ParseConfigNumber(const QByteArray& text, int32_t& value) {
    // value is written only on success; on failure the caller's number stays as it was.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i == n) return false;

    if (text[i] == '$') {
        ++i;
        if (i == n) return false;
        uint64_t bits = 0;
        for (; i < n; ++i) {
            const int d = HexDigit(text[i]);
            if (d < 0) return false;
            bits = bits * 16 + uint64_t(d);
            // Tested after each digit, so bits stays under 36 bits and cannot overflow, however
            // long the text is.
            if (bits > 0xFFFFFFFFull) return false;
        }
        value = int32_t(uint32_t(bits));
        return true;
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n) return false;
    // The negative side reaches one further: -2147483648 is accepted, 2147483648 is not.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return false;
    }
    // Negated while still 64 bits wide, since 2147483648 has no 32-bit signed form.
    value = int32_t(negative ? -magnitude : magnitude);
    return true;
}

bool ApplyConfiguration(const QByteArray& content, TConfigTarget& target) {
    int section = secLeft; // keys before any section line are the left player's
    // section is captured by reference, so a section line governs the lines after it.
    return ForEachLine(content, [&](const QByteArray& line) { return ApplyLine(line, section, target); });
}

bool ReadConfigurationFile(const QString& path, TConfigTarget& target) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray content = file.readAll();
    // readAll returns what it got even when reading breaks off, so the error is checked before
    // anything is applied.
    if (file.error() != QFileDevice::NoError) return false;
    file.close();
    return ApplyConfiguration(content, target);
}

QByteArray FormatConfiguration(const TConfigValues& values) {
    QByteArray out;
    // The lambdas build on each other: section and key both end in line, which alone adds the line
    // end.
    auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
    auto section = [&](int index) { line(QByteArray("[") + ConfigSections[index] + "]"); };
    auto key = [&](int index, const QByteArray& value) { line(QByteArray(ConfigKeys[index]) + "=" + value); };
    auto flag = [](bool on) { return QByteArray(on ? "1" : "0"); };

    // ApplyLine skips lines that start with ';' and empty ones, so these do not disturb reading
    // back.
    line("; konfiguracni soubor hry FLOTIX");
    line("; komentar zacina strednikem (;) nebo mezerou");
    line("");
    section(secLeft);
    key(keyKdo, QByteArray::number(values.Kind1));
    key(keyJmeno, ToCp1250(values.Name1));
    line("");
    section(secRight);
    key(keyKdo, QByteArray::number(values.Kind2));
    key(keyJmeno, ToCp1250(values.Name2));
    line("");
    section(secSettings);
    key(keyRohy, flag(values.Corners));
    key(keyOkoli, QByteArray::number(values.Reveal));
    key(keyZvuky, flag(values.Sounds));
    key(keyHudba, flag(values.Music));
    line("");
    section(secHelp);
    key(keyPopisky, flag(values.Hints));
    line("");
    return out;
}

void WriteConfigurationFile(const QString& path, const TConfigValues& values) {
    // The content is complete in memory before the file is touched.
    WriteWholeFile(path, FormatConfiguration(values));
}
