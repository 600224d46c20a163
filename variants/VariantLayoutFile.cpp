// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantLayoutFile.h"
#include "settings/TextFile.h"

#include <QCoreApplication>
#include <QList>
#include <QStringDecoder>
#include <optional>

// Turns a placed fleet into lines of text and back. Writing runs from WriteVariantLayoutFile
// through FormatVariantLayout. Reading runs from ReadVariantLayoutFile through ReadVariantLayout,
// which steps through the lines in a fixed order of keys, compares the header with the variant in
// play and then lets VariantLayoutProblem judge the fleet. The caller's layout is assigned as the
// last step, so a refusal leaves it as it was. Writer and reader share the contact words and the
// order of keys, so a change to one needs the same change to the other.
const char* const VariantLayoutFilter = QT_TRANSLATE_NOOP(
    "TFileDialog", "uložené nastavení lodí varianty (*.nlv)|*.nlv|všechny soubory (*.*)|*.*");

namespace {

// Tested twice when reading: as a prefix of the raw bytes and then as the whole first line. It is
// plain ASCII, so its bytes and its decoded text agree.
const QByteArray Magic = "FLOTIX rozmisteni varianty";
constexpr int Version = 1;
// Names longer than this are no names the game gives or takes.
constexpr int MaxNameLength = 100;

// Both directions use these words: the reader compares a value with the word of each rule.
// Changing a word makes the files written with the former one unreadable.
const char* ContactWord(TContactRule contact) {
    switch (contact) {
    case TContactRule::NoContact:
        return "zadny";
    case TContactRule::CornersMayTouch:
        return "rohy";
    case TContactRule::SidesMayTouch:
        return "boky";
    }
    // Reached for a value outside the enumeration. With no default label above, a compiler can
    // warn when a new rule is left unhandled.
    return "zadny";
}

// Walks the shape's bounding box and looks each square up in the cell list, so the order of the
// cells does not matter. Cells (0,0), (0,1) and (1,1), column first, give "#./##".
QByteArray ShapeText(const TVariantShape& shape) {
    QByteArray text;
    for (int row = 0; row < shape.Height(); ++row) {
        if (row > 0) text += '/';
        for (int col = 0; col < shape.Width(); ++col) {
            bool cell = false;
            for (int i = 0; i < shape.Count; ++i)
                cell = cell || (shape.Cells[i].Col == col && shape.Cells[i].Row == row);
            text += cell ? '#' : '.';
        }
    }
    return text;
}

// A whole number of at most `digits` decimal digits, nothing else.
std::optional<int> Number(const QString& text, int digits) {
    // The callers allow at most nine digits, and 999999999 still fits an int, so the sum below
    // cannot overflow. Leading zeros pass: "07" gives 7.
    if (text.isEmpty() || text.size() > digits) return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        // Compares with the ASCII digits because QChar::isDigit also accepts the digits of other
        // scripts, for which subtracting '0' gives a wrong value.
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The reverse of ShapeText. Rows may differ in length, since a square left out counts as empty:
// "#/##" gives the same cells as "#./##". The normalized form is what the reader compares with the
// variant's own shape.
std::optional<TVariantShape> ParseShape(const QString& text) {
    const QStringList rows = text.split(u'/');
    // Limits the number of rows, as the loop does their length, before the indexes are narrowed to
    // int8_t.
    if (rows.size() > VariantMaxShapeCells) return std::nullopt;
    std::vector<TShapeCell> cells;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].isEmpty() || rows[row].size() > VariantMaxShapeCells) return std::nullopt;
        for (int col = 0; col < rows[row].size(); ++col) {
            if (rows[row][col] == u'#')
                cells.push_back({int8_t(col), int8_t(row)});
            else if (rows[row][col] != u'.')
                return std::nullopt;
        }
    }
    // The limits on rows and columns alone would admit the square of the cell limit, so the total
    // is tested as well. A drawing of dots alone holds no ship and is refused.
    if (cells.empty() || cells.size() > size_t(VariantMaxShapeCells)) return std::nullopt;
    return NormalizedShape(cells);
}

// A name as the game shows it: not empty, not over-long, no control characters.
bool PlainName(const QString& name) {
    // The comparison with the trimmed text refuses white space at either end, which a reader of a
    // message could not see.
    if (name.isEmpty() || name.size() > MaxNameLength || name.trimmed() != name) return false;
    // The name ends up inside sentences shown to the person. Format characters can reverse the
    // direction of the text around them, and line separators would split it. Characters outside
    // the basic plane arrive as two surrogates and are refused too.
    for (QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph ||
            c.isSurrogate())
            return false;
    return true;
}

// "B7": the column's letter and the row's number from 1.
std::optional<std::pair<int, int>> ParseCell(const QString& text) {
    // One capital letter and at least one digit; the letter gives columns 0 to 25.
    if (text.size() < 2 || text[0] < u'A' || text[0] > u'Z') return std::nullopt;
    // "B7" gives column 1 and row 6, while "A0" fails because rows count from 1. Whether the cell
    // lies on the variant's board is not tested here.
    const std::optional<int> row = Number(text.mid(1), 2);
    if (!row || *row < 1) return std::nullopt;
    return std::pair{text[0].unicode() - u'A', *row - 1};
}

// What a kind's line adds to the comparison with the variant. The kind's name is checked for its
// form but not kept, so a file still matches when only the kinds' names differ.
struct TFileKind {
    int Count = 0;
    TVariantShape Shape;
};

} // namespace

// Puts the keys in the order the reader insists on, with the kinds before the ships that refer to
// them by number. An incomplete fleet just gives fewer "lod" lines.
QByteArray FormatVariantLayout(const TVariant& variant, TContactRule contact, const TVariantLayout& layout) {
    QByteArray text = Magic + "\r\n";
    text += "verze=" + QByteArray::number(Version) + "\r\n";
    text += "varianta=" + variant.Name.toUtf8() + "\r\n";
    text += "deska=" + QByteArray::number(variant.Width) + "x" + QByteArray::number(variant.Height) + "\r\n";
    text += QByteArray("dotyk=") + ContactWord(contact) + "\r\n";
    for (const TShipKind& kind : variant.Kinds)
        text += "druh=" + QByteArray::number(kind.Count) + ";" + ShapeText(kind.Shape) + ";" +
                kind.Name.toUtf8() + "\r\n";
    // Kind, row and column change from counting from 0 to what a person reads, the turn stays:
    // kind 0, turn 1, column 1, row 6 becomes "1;1;B7". The clamp keeps the column's character
    // within A to Z.
    for (const TVariantShip& ship : layout.Ships)
        text += "lod=" + QByteArray::number(ship.Kind + 1) + ";" + QByteArray::number(ship.Turn) + ";" +
                char('A' + std::clamp(ship.Col, 0, 25)) + QByteArray::number(ship.Row + 1) + "\r\n";

    // The board as a person sees it: each ship's cells by its kind's number.
    const TVariantBoard board(variant, contact);
    // Without a usable board the ships cannot be spread into cells. The text is complete for the
    // reader by now, as the picture consists of comments.
    if (!board.Usable()) return text;
    std::vector<QByteArray> rows(variant.Height, QByteArray(variant.Width, '.'));
    // Kinds 0 to 8 show as '1' to '9'. A later kind gets '#', since a second digit would push the
    // rest of the row out of line.
    for (const TVariantShip& ship : layout.Ships) {
        const TVariantCells cells = board.CellsOf(ship);
        for (int row = 0; row < variant.Height; ++row)
            for (int col = 0; col < variant.Width; ++col)
                if (cells.Has(col, row)) rows[row][col] = ship.Kind < 9 ? char('1' + ship.Kind) : '#';
    }
    // The leading semicolons make the reader skip the picture. Six characters stand before the
    // letters, matching the semicolon, two spaces, two-digit number and space before each row.
    text += ";\r\n;     ";
    for (int col = 0; col < variant.Width; ++col)
        text += char('A' + col);
    text += "\r\n";
    for (int row = 0; row < variant.Height; ++row)
        text += ";  " + QByteArray::number(row + 1).rightJustified(2, ' ') + ' ' + rows[row] + "\r\n";
    return text;
}

QString ReadVariantLayout(const QByteArray& bytes, const TVariant& variant, TContactRule contact,
                          TVariantLayoutRules rules, TVariantLayout& layout) {
    if (bytes.size() > VariantLayoutMaxBytes)
        return QCoreApplication::translate("VariantLayoutFile", "Soubor rozmístění je příliš velký.");
    const QByteArray mark = "\xEF\xBB\xBF"; // some editors put it first
    // Tested on the bytes before decoding, so a foreign binary file is reported as not being a
    // layout, not as bad UTF-8.
    if (!bytes.startsWith(Magic) && !bytes.startsWith(mark + Magic))
        return QCoreApplication::translate("VariantLayoutFile",
                                           "Toto není soubor s rozmístěním lodí varianty.");
    // Stateless makes a character cut off at the end of the data an error; otherwise the decoder
    // would keep it back and wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0)))
        return QCoreApplication::translate("VariantLayoutFile",
                                           "Soubor rozmístění není čitelný text v kódování UTF-8.");
    // A byte order mark still in the text would keep the first line from equalling Magic.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    // Stricter than the test of the bytes: a first line that goes on after the magic words passed
    // there and fails here.
    if (lines.isEmpty() || lines[0] != QString::fromLatin1(Magic))
        return QCoreApplication::translate("VariantLayoutFile",
                                           "Toto není soubor s rozmístěním lodí varianty.");

    // The keys in the order the writer puts them; `next` is the first that may still come.
    enum { KeyVersion, KeyName, KeySize, KeyContact, KeyKind, KeyShip };
    // Indexed by the enumeration above, so both must keep the same order. The tests with `next`
    // compare positions in it.
    static const char* const keys[] = {"verze", "varianta", "deska", "dotyk", "druh", "lod"};
    // Each single key moves this on to its successor. A kind leaves it alone so that more kinds
    // may follow, and the first ship moves it to KeyShip, after which another kind counts as
    // damage.
    int next = KeyVersion;
    QString name;
    int width = 0, height = 0;
    std::optional<TContactRule> fileContact;
    std::vector<TFileKind> kinds;
    TVariantLayout read;
    auto damaged = [](int line) {
        return QCoreApplication::translate("VariantLayoutFile", "Soubor rozmístění je poškozený (řádek %1).")
            .arg(line);
    };
    auto missing = [](int key) {
        return QCoreApplication::translate("VariantLayoutFile", "V souboru rozmístění chybí řádek „%1“.")
            .arg(QLatin1String(keys[key]));
    };
    for (int n = 1; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.isEmpty() || line.startsWith(u';')) continue;
        // Splits at the first equals sign, so a value may hold more of them.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) return damaged(n + 1);
        const QString key = line.left(equals), value = line.mid(equals + 1);
        int which = 0;
        while (which < int(std::size(keys)) && key != QLatin1String(keys[which]))
            ++which;
        // Each key once, in order; only kinds and ships repeat, and the ships follow the kinds.
        if (which == int(std::size(keys)) || which < next) return damaged(n + 1);
        // A key that comes too early means the awaited one was left out: "deska" straight after
        // "verze" reports "varianta" as missing. A ship may follow once at least one kind was
        // read.
        if (which > next && !(which == KeyShip && next == KeyKind && !kinds.empty())) return missing(next);
        switch (which) {
        case KeyVersion: {
            const std::optional<int> version = Number(value, 9);
            if (!version) return damaged(n + 1);
            // Another version stops the reading here, before its further lines are measured by the
            // rules of this one.
            if (*version != Version)
                return QCoreApplication::translate(
                           "VariantLayoutFile", "Soubor rozmístění má verzi %1, tato hra zná jen verzi %2.")
                    .arg(*version)
                    .arg(Version);
            next = KeyName;
            break;
        }
        case KeyName:
            if (!PlainName(value)) return damaged(n + 1);
            name = value;
            next = KeySize;
            break;
        case KeySize: {
            // Exactly two parts are needed: "10x10x1" leaves both sides unset and counts as
            // damage.
            const QStringList sides = value.split(u'x');
            const std::optional<int> w = sides.size() == 2 ? Number(sides[0], 2) : std::nullopt;
            const std::optional<int> h = sides.size() == 2 ? Number(sides[1], 2) : std::nullopt;
            if (!w || !h || *w < VariantMinSide || *w > VariantMaxSide || *h < VariantMinSide ||
                *h > VariantMaxSide)
                return damaged(n + 1);
            width = *w;
            height = *h;
            next = KeyContact;
            break;
        }
        case KeyContact:
            for (TContactRule rule :
                 {TContactRule::NoContact, TContactRule::CornersMayTouch, TContactRule::SidesMayTouch})
                if (value == QLatin1String(ContactWord(rule))) fileContact = rule;
            if (!fileContact) return damaged(n + 1);
            next = KeyKind;
            break;
        case KeyKind: {
            // The split serves to count the parts and to take the first two.
            const QStringList parts = value.split(u';');
            if (parts.size() < 3 || kinds.size() >= size_t(VariantMaxShipKinds)) return damaged(n + 1);
            const std::optional<int> count = Number(parts[0], 2);
            const std::optional<TVariantShape> shape = ParseShape(parts[1]);
            // The name is the rest of the line: it may hold a semicolon.
            const QString kindName = value.section(u';', 2);
            if (!count || *count > VariantMaxShips || !shape || !PlainName(kindName)) return damaged(n + 1);
            kinds.push_back({*count, *shape});
            break;
        }
        case KeyShip: {
            const QStringList parts = value.split(u';');
            if (parts.size() != 3 || int(read.Ships.size()) >= VariantMaxShips) return damaged(n + 1);
            const std::optional<int> kind = Number(parts[0], 2);
            const std::optional<int> turn = Number(parts[1], 1);
            const std::optional<std::pair<int, int>> cell = ParseCell(parts[2]);
            if (!kind || *kind < 1 || !turn || !cell) return damaged(n + 1);
            // Back to a kind counted from 0. The kind's upper limit, the turn and the place on the
            // board are left to VariantLayoutProblem, once the variant is known to match.
            read.Ships.push_back({*kind - 1, *turn, cell->first, cell->second});
            next = KeyShip;
            break;
        }
        }
    }
    // The lines ran out too early. A file ending after "deska" is told that "dotyk" is missing,
    // and one with no kind that "druh" is. A file without ships passes here.
    if (next < KeyKind || kinds.empty()) return missing(std::min<int>(next, KeyKind));

    if (name != variant.Name)
        return QCoreApplication::translate("VariantLayoutFile", "Toto rozmístění patří k variantě „%1“.")
            .arg(name);
    // The numbers of kinds are compared first, so the loop below can index both lists with the
    // same k.
    bool sameForm =
        width == variant.Width && height == variant.Height && kinds.size() == variant.Kinds.size();
    for (size_t k = 0; sameForm && k < kinds.size(); ++k)
        sameForm = kinds[k].Count == variant.Kinds[k].Count && kinds[k].Shape == variant.Kinds[k].Shape;
    if (!sameForm)
        return QCoreApplication::translate("VariantLayoutFile",
                                           "Toto rozmístění patří k jiné podobě varianty „%1“.")
            .arg(name);
    // The value is set by now: getting past the test for missing lines takes a contact line that
    // was understood.
    if (*fileContact != contact)
        return QCoreApplication::translate("VariantLayoutFile",
                                           "Toto rozmístění bylo uloženo s jiným pravidlem dotyku lodí.");
    const QString problem = VariantLayoutProblem(variant, contact, read, rules);
    if (!problem.isEmpty())
        return QCoreApplication::translate("VariantLayoutFile", "Rozmístění v souboru je chybné: %1.")
            .arg(problem);
    layout = std::move(read);
    return {};
}

void WriteVariantLayoutFile(const QString& path, const TVariant& variant, TContactRule contact,
                            const TVariantLayout& layout) {
    WriteWholeFile(path, FormatVariantLayout(variant, contact, layout));
}

QString ReadVariantLayoutFile(const QString& path, const TVariant& variant, TContactRule contact,
                              TVariantLayoutRules rules, TVariantLayout& layout) {
    QByteArray bytes;
    QString reason;
    // The reason comes from the failed reading and completes the sentence; `layout` is not touched
    // on this path.
    if (!ReadWholeFile(path, bytes, &reason))
        return QCoreApplication::translate("VariantLayoutFile", "Soubor „%1“ nelze přečíst: %2")
            .arg(path, reason);
    return ReadVariantLayout(bytes, variant, contact, rules, layout);
}
