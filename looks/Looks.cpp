// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/Looks.h"

#include "settings/CodePage.h"
#include "settings/Config.h"
#include "settings/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace {
// A colour is known by its row in the palette, both in the file and in TPlayerLook. Moving or
// removing a row would recolour the players who chose it.
struct TColour {
    uint32_t Rgb;
    const char* Name;
};
// The names are shown, never written: the file keeps a colour's index.
const TColour Palette[LookColourCount] = {
    {0x008040, QT_TRANSLATE_NOOP("Looks", "zelená")},    {0x8000a0, QT_TRANSLATE_NOOP("Looks", "fialová")},
    {0xe07000, QT_TRANSLATE_NOOP("Looks", "oranžová")},  {0x8c461e, QT_TRANSLATE_NOOP("Looks", "hnědá")},
    {0x0096a0, QT_TRANSLATE_NOOP("Looks", "tyrkysová")}, {0xd040a0, QT_TRANSLATE_NOOP("Looks", "purpurová")},
    {0x609020, QT_TRANSLATE_NOOP("Looks", "olivová")},   {0x607090, QT_TRANSLATE_NOOP("Looks", "šedomodrá")},
};

// The id is written to the looks file and is part of the resource name. Renaming one makes
// ParseLooks refuse every file that uses it, and with it all the looks in that file, not just the
// one entry.
struct TPicture {
    const char* Id;
    const char* Caption;
};
const TPicture Pictures[] = {
    {"lod", QT_TRANSLATE_NOOP("Looks", "Loď")},
    {"kotva", QT_TRANSLATE_NOOP("Looks", "Kotva")},
    {"cepice", QT_TRANSLATE_NOOP("Looks", "Kapitánská čepice")},
    {"majak", QT_TRANSLATE_NOOP("Looks", "Maják")},
    {"kompas", QT_TRANSLATE_NOOP("Looks", "Kompas")},
    {"racek", QT_TRANSLATE_NOOP("Looks", "Racci")},
    {"kormidlo", QT_TRANSLATE_NOOP("Looks", "Kormidlo")},
    {"zachranny-kruh", QT_TRANSLATE_NOOP("Looks", "Záchranný kruh")},
    {"ryba", QT_TRANSLATE_NOOP("Looks", "Ryba")},
    {"vlajka", QT_TRANSLATE_NOOP("Looks", "Vlajka")},
    {"plachetnice", QT_TRANSLATE_NOOP("Looks", "Plachetnice")},
    {"hvezdice", QT_TRANSLATE_NOOP("Looks", "Hvězdice")},
    {"velryba", QT_TRANSLATE_NOOP("Looks", "Velryba")},
};

const char* const Section = "hrac";
const char* const KeyName = "jmeno";
const char* const KeyColour = "barva";
const char* const KeyPicture = "obrazek";
// No built-in id may begin with this prefix, or the two kinds of picture could not be told apart.
const char* const OwnPrefix = "vlastni-";
} // namespace

// Out of range, -1 included, gives 0, which as a colour is black; callers must check the index
// before they draw with it.
uint32_t LookColourRgb(int index) {
    return index >= 0 && index < LookColourCount ? Palette[index].Rgb : 0;
}

QString LookColourName(int index) {
    return index >= 0 && index < LookColourCount ? QCoreApplication::translate("Looks", Palette[index].Name) : QString();
}

QStringList BuiltInPictureIds() {
    QStringList ids;
    for (const TPicture& p : Pictures)
        ids << QString::fromLatin1(p.Id);
    return ids;
}

QString BuiltInPictureCaption(const QString& id) {
    for (const TPicture& p : Pictures)
        if (id == QLatin1String(p.Id)) return QCoreApplication::translate("Looks", p.Caption);
    return {};
}

bool IsBuiltInPicture(const QString& id) {
    return std::any_of(std::begin(Pictures), std::end(Pictures),
                       [&](const TPicture& p) { return id == QLatin1String(p.Id); });
}

// "vlastni-12" gives 12; "vlastni-012", "vlastni-0", "vlastni-1a" and "vlastni-100000" give 0. The
// limit of five digits matches MaxOwnPicture and keeps toInt from overflowing, so the two must
// change together.
int OwnPictureNumber(const QString& picture) {
    if (!picture.startsWith(QLatin1String(OwnPrefix))) return 0;
    const QString digits = picture.mid(int(strlen(OwnPrefix)));
    // Plain decimal digits without a leading zero, so one number has one name.
    if (digits.isEmpty() || digits.size() > 5 || digits[0] == QLatin1Char('0')) return 0;
    // The range is compared directly because QChar::isDigit would also accept the digits of other
    // scripts.
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
    const int number = digits.toInt();
    return number >= 1 && number <= MaxOwnPicture ? number : 0;
}

// The number is not checked: outside 1 to MaxOwnPicture the result is a name that OwnPictureNumber
// refuses.
QString OwnPictureId(int number) {
    return QLatin1String(OwnPrefix) + QString::number(number);
}

QString OwnPictureFile(int number) {
    return OwnPictureId(number) + QStringLiteral(".png");
}

bool LookNameStorable(const QString& name) {
    if (name.isEmpty() || name.size() > MaxLookName) return false;
    // A line break in a name would split its line in the file. Format characters, such as the soft
    // hyphen, are invisible and would let two names look the same.
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Format) return false;
    // A character that Windows-1250 lacks does not survive the way there and back, so the name
    // comes back different and is refused.
    return FromCp1250(ToCp1250(name)) == name;
}

void TLooks::Set(const QString& name, const TPlayerLook& look) {
    if (look.IsDefault())
        Entries.remove(name);
    else
        Entries.insert(name, look);
}

QList<int> TLooks::OwnPicturesInUse() const {
    QList<int> numbers;
    // Built-in pictures and empty ones give number 0 and are skipped; a number shared by two
    // players is listed once.
    for (const TPlayerLook& look : Entries)
        if (const int n = OwnPictureNumber(look.Picture); n && !numbers.contains(n)) numbers << n;
    return numbers;
}

QByteArray FormatLooks(const TLooks& looks) {
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
    line("; vzhled hracu hry FLOTIX");
    line("; komentar zacina strednikem (;) nebo mezerou");
    line("; barva: 0 az 7; obrazek: obrazek hry, nebo vlastni-N (soubor vlastni-N.png ve slozce flotix-vzhled)");
    line("");
    // The map is sorted by name, so equal tables give the same bytes.
    for (auto it = looks.All().cbegin(); it != looks.All().cend(); ++it) {
        if (!LookNameStorable(it.key()) || it.value().IsDefault()) continue;
        line(QByteArray("[") + Section + "]");
        line(QByteArray(KeyName) + "=" + ToCp1250(it.key()));
        // A part that is not set gets no line, because ParseLooks refuses a negative colour and an
        // empty picture; a missing key is what means "none".
        if (it.value().Colour >= 0) line(QByteArray(KeyColour) + "=" + QByteArray::number(it.value().Colour));
        if (!it.value().Picture.isEmpty()) line(QByteArray(KeyPicture) + "=" + it.value().Picture.toLatin1());
        line("");
    }
    return out;
}

// Everything is gathered in a table of its own and handed over only when the whole file is good,
// so one bad line leaves no half-read looks.
bool ParseLooks(const QByteArray& content, TLooks& looks) {
    TLooks read;
    QSet<QString> names;
    bool inEntry = false, haveName = false, haveColour = false, havePicture = false;
    QString name;
    TPlayerLook look;
    // Closes the entry being read: it needs a name; a default look simply adds nothing.
    auto finish = [&]() {
        if (!inEntry) return true;
        // The names are kept apart from the table because Set drops default looks: an entry with
        // only a name must still count towards the limit and be caught when the name comes twice.
        if (!haveName || names.contains(name) || names.size() >= MaxLookEntries) return false;
        names.insert(name);
        read.Set(name, look);
        return true;
    };
    bool ok = ForEachLine(content, [&](const QByteArray& line) {
        // An empty line must not get past this point, as the next test reads the first byte.
        if (IsCommentLine(line)) return true;
        if (line[0] == '[') {
            // A new header closes the entry before it, so finish must run before the fields are
            // reset below.
            if (line != QByteArray("[") + Section + "]" || !finish()) return false;
            inEntry = true;
            haveName = haveColour = havePicture = false;
            name.clear();
            look = TPlayerLook();
            return true;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inEntry || equals < 0) return false;
        // Only the first equals sign divides the line, so a player called "a=b" is read back whole
        // from "jmeno=a=b".
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        // A key given twice fails its have-flag, matches no other branch and ends at the final
        // refusal, as an unknown key does. The keys may come in any order, since finish is what
        // asks for the name.
        if (key == KeyName && !haveName) {
            name = FromCp1250(value);
            haveName = true;
            return LookNameStorable(name);
        }
        if (key == KeyColour && !haveColour) {
            int32_t number = -1;
            haveColour = true;
            if (!ParseConfigNumber(value, number) || number < 0 || number >= LookColourCount) return false;
            look.Colour = number;
            return true;
        }
        if (key == KeyPicture && !havePicture) {
            havePicture = true;
            look.Picture = QString::fromLatin1(value);
            return IsBuiltInPicture(look.Picture) || OwnPictureNumber(look.Picture) != 0;
        }
        return false;
    });
    // The last entry has no header after it to close it, so it is closed here. Content with
    // comments only has no open entry and gives a valid, empty table.
    ok = ok && finish();
    looks = ok ? read : TLooks();
    return ok;
}

TLooksFileState ReadLooksFile(const QString& path, TLooks& looks, QString* reason) {
    looks = TLooks();
    // A missing file is told apart from an unreadable one, so the caller can treat a first start
    // as normal and leave a file it could not read alone.
    if (!QFileInfo::exists(path)) return TLooksFileState::Missing;
    QByteArray content;
    if (!ReadWholeFile(path, content, reason)) return TLooksFileState::Unreadable;
    // The writer ends every line: an empty file or a last line without its end was cut short.
    if (!content.endsWith("\r\n")) return TLooksFileState::Damaged;
    return ParseLooks(content, looks) ? TLooksFileState::Read : TLooksFileState::Faulty;
}

void WriteLooksFile(const QString& path, const TLooks& looks) {
    WriteWholeFile(path, FormatLooks(looks));
}
