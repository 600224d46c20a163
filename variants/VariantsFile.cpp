// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantsFile.h"

#include "settings/CodePage.h"
#include "settings/TextFile.h"
#include "variants/VariantCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

// Reads, checks and writes the text file that holds a player's own variants and the name of the
// chosen one. Loading runs from LoadVariantsFile through ReadVariantsFile and ParseVariants into
// TReader, which takes one line at a time and needs a closing Finish. A ship kind joins its
// variant, and a variant the list, only when the next section or the end of the file closes it. A
// fault anywhere rejects the whole content, leaving a default TVariantsFile. FormatVariants writes
// with the same keys and words, so a change to them affects both directions.
const char* const SectionChoice = "[volba]";
const char* const SectionVariant = "[varianta]";
const char* const SectionKind = "[lod]";
const char* const KeyChosen = "varianta";
const char* const KeyName = "jmeno";
const char* const KeyWidth = "sirka";
const char* const KeyHeight = "vyska";
const char* const KeyContact = "dotyk";
const char* const KeyShots = "strely";
const char* const KeyCount = "pocet";
const char* const KeyShapeRow = "tvar";
const char ShipCell = '#';
const char WaterCell = '.';

// The rules by word, in the order of their enums.
const char* const ContactWords[] = {"zadny", "rohy", "boky"};
// A word's index is cast to the rule on reading, and the rule's value picks the word on writing,
// so reordering a table changes what saved files mean.
const char* const ShotWords[] = {"opakovat", "jedna", "salva"};

// The match is exact, letter case included; -1 stands for an unknown word.
template <size_t N> int WordIndex(const char* const (&words)[N], const QByteArray& value) {
    for (size_t i = 0; i < N; ++i)
        if (value == words[i]) return int(i);
    return -1;
}

// One or two plain digits: every number of the file is small.
std::optional<int> SmallNumber(const QByteArray& value) {
    // The length limit also rules out overflow in toInt. "07" passes as 7, while "100", "-1" and
    // "+5" are refused.
    if (value.isEmpty() || value.size() > 2) return std::nullopt;
    for (char c : value)
        if (c < '0' || c > '9') return std::nullopt;
    return value.toInt();
}

// Own names must match in letter case here, although two own names differing only in case count as
// duplicates elsewhere.
bool KnownChoice(const TVariantsFile& file, const QString& name) {
    if (BuiltInVariant(name)) return true;
    for (const TVariant& own : file.Own)
        if (own.Name == name) return true;
    return false;
}

// The number counts from 1, as the player would count the variants in the file.
QString OwnProblem(int number, const QString& problem) {
    return QCoreApplication::translate("VariantsFile", "Vlastní varianta č. %1: %2").arg(number).arg(problem);
}

// What is being read: the variant and ship kind under way, with the keys seen so far.
class TReader {
  public:
    // The number is stored first because Fail puts it into the message. A comment line changes
    // nothing else, so it may stand between any two lines, even inside a ship's picture.
    bool Line(const QByteArray& line, int number) {
        LineNumber = number;
        if (IsCommentLine(line)) return true;
        if (line[0] == '[') return Section(line);
        // The first equals sign divides the line, so a value may contain more of them: "jmeno=A=B"
        // gives the value "A=B". Neither part is trimmed.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) return Fail(QCoreApplication::translate("VariantsFile", "chybí znak „=“."));
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        switch (Where) {
        case TWhere::Nowhere:
            return Fail(QCoreApplication::translate("VariantsFile", "údaj nepatří do žádného oddílu."));
        case TWhere::Choice:
            if (key != KeyChosen) return Fail(QCoreApplication::translate("VariantsFile", "neznámý klíč."));
            if (HaveChosen)
                return Fail(QCoreApplication::translate("VariantsFile", "údaj je v oddílu podruhé."));
            HaveChosen = true;
            Read.Chosen = FromCp1250(value);
            // Only the text is checked here. Whether such a variant exists has to wait for Finish,
            // since the choice may come before the variants.
            return VariantTextStorable(Read.Chosen, MaxVariantName) ||
                   Fail(QCoreApplication::translate("VariantsFile", "chybná hodnota."));
        case TWhere::Variant:
            return VariantKey(key, value);
        case TWhere::Kind:
            return KindKey(key, value);
        }
        return false;
    }

    // Must follow the last line, as no later section header closes the last variant. Without a
    // choice section, the default name in TVariantsFile is checked instead.
    bool Finish() {
        if (!FinishVariant()) return false;
        if (!KnownChoice(Read, Read.Chosen)) {
            Reason = QCoreApplication::translate("VariantsFile", "Zvolená varianta „%1“ v souboru není.")
                         .arg(Read.Chosen);
            return false;
        }
        return true;
    }

    // Complete only after Finish has returned true; after a failure it may hold the variants read
    // before the fault.
    TVariantsFile Read;
    QString Reason;

  private:
    enum class TWhere { Nowhere, Choice, Variant, Kind };

    // Returns false in every case, so a caller can write "ok || Fail(...)" and pass the result on.
    bool Fail(const QString& what) {
        Reason = QCoreApplication::translate("VariantsFile", "Řádek %1: %2").arg(LineNumber).arg(what);
        return false;
    }

    bool Section(const QByteArray& line) {
        if (line == SectionChoice) {
            // The choice also ends the variant under way, so a ship section right after it belongs
            // to no variant and is refused.
            if (!FinishVariant()) return false;
            if (SeenChoice)
                return Fail(
                    QCoreApplication::translate("VariantsFile", "volba varianty je v souboru podruhé."));
            SeenChoice = true;
            Where = TWhere::Choice;
            return true;
        }
        if (line == SectionVariant) {
            // Closing the previous variant comes before the limit test, so that it is already
            // counted in Own. The header that would open one variant too many is then the line
            // reported.
            if (!FinishVariant()) return false;
            if (int(Read.Own.size()) >= MaxOwnVariants)
                return Fail(
                    QCoreApplication::translate("VariantsFile", "v souboru je víc než %1 vlastních variant.")
                        .arg(MaxOwnVariants));
            Variant = TVariant();
            // Emptied explicitly so that the variant holds no kinds but those read from the file.
            Variant.Kinds.clear();
            Seen.clear();
            InVariant = true;
            Where = TWhere::Variant;
            return true;
        }
        if (line == SectionKind) {
            if (!InVariant)
                return Fail(QCoreApplication::translate("VariantsFile", "loď nepatří k žádné variantě."));
            // As with variants, the previous kind must be stored before the kinds are counted and
            // before the fields below are reset for the next one.
            if (!FinishKind()) return false;
            if (int(Variant.Kinds.size()) >= VariantMaxShipKinds)
                return Fail(QCoreApplication::translate("VariantsFile", "varianta má víc než %1 druhů lodí.")
                                .arg(VariantMaxShipKinds));
            Kind = TShipKind();
            KindSeen.clear();
            Rows.clear();
            ShipCells = 0;
            InKind = true;
            Where = TWhere::Kind;
            return true;
        }
        return Fail(QCoreApplication::translate("VariantsFile", "neznámý oddíl."));
    }

    // Records the key as well as testing it. A repeated key is refused even with the same value;
    // Seen starts anew with each variant and KindSeen with each ship section.
    bool FirstTime(QList<QByteArray>& seen, const QByteArray& key) {
        if (seen.contains(key)) return false;
        seen << key;
        return true;
    }

    bool VariantKey(const QByteArray& key, const QByteArray& value) {
        // Unknown keys are turned away before FirstTime records them, and the last branch below
        // can then take the key to be KeyShots without a test.
        if (key != KeyName && key != KeyWidth && key != KeyHeight && key != KeyContact && key != KeyShots)
            return Fail(QCoreApplication::translate("VariantsFile", "neznámý klíč."));
        if (!FirstTime(Seen, key))
            return Fail(QCoreApplication::translate("VariantsFile", "údaj je v oddílu podruhé."));
        bool ok = false;
        if (key == KeyName) {
            Variant.Name = FromCp1250(value);
            ok = VariantTextStorable(Variant.Name, MaxVariantName);
        } else if (key == KeyWidth || key == KeyHeight) {
            const std::optional<int> side = SmallNumber(value);
            ok = side && *side >= VariantMinSide && *side <= VariantMaxSide;
            (key == KeyWidth ? Variant.Width : Variant.Height) = side.value_or(0);
        } else if (key == KeyContact) {
            const int rule = WordIndex(ContactWords, value);
            ok = rule >= 0;
            // The lower bound keeps the cast within the enum for an unknown word; the value does
            // not matter then, since the line fails.
            Variant.Contact = TContactRule(std::max(rule, 0));
        } else {
            const int rule = WordIndex(ShotWords, value);
            ok = rule >= 0;
            Variant.Shots = TShotRule(std::max(rule, 0));
        }
        return ok || Fail(QCoreApplication::translate("VariantsFile", "chybná hodnota."));
    }

    bool KindKey(const QByteArray& key, const QByteArray& value) {
        // Handled ahead of FirstTime because this key repeats, once per row of the ship, from the
        // top down.
        if (key == KeyShapeRow) {
            // Rows of at most nine cells, at most nine rows, at most nine cells of the ship.
            bool ok = !value.isEmpty() && value.size() <= VariantMaxShapeCells &&
                      Rows.size() < VariantMaxShapeCells;
            // A row of water alone passes, as a picture may contain one; an empty value does not.
            for (char c : value)
                ok = ok && (c == ShipCell || c == WaterCell);
            // The count runs over all rows of the ship. Two rows of "####" make 8, so a third row
            // may add one cell, and "##" would bring it to 10 and fail.
            ShipCells += int(value.count(ShipCell));
            if (!ok || ShipCells > VariantMaxShapeCells)
                return Fail(QCoreApplication::translate("VariantsFile", "chybná hodnota."));
            Rows << value;
            return true;
        }
        if (key != KeyName && key != KeyCount)
            return Fail(QCoreApplication::translate("VariantsFile", "neznámý klíč."));
        if (!FirstTime(KindSeen, key))
            return Fail(QCoreApplication::translate("VariantsFile", "údaj je v oddílu podruhé."));
        if (key == KeyName) {
            Kind.Name = FromCp1250(value);
            return VariantTextStorable(Kind.Name, MaxShipKindName) ||
                   Fail(QCoreApplication::translate("VariantsFile", "chybná hodnota."));
        }
        const std::optional<int> count = SmallNumber(value);
        Kind.Count = count.value_or(0);
        return (count && *count >= 1 && *count <= VariantMaxShips) ||
               Fail(QCoreApplication::translate("VariantsFile", "chybná hodnota."));
    }

    // Does nothing when no kind is open, so each section header may call it. Clearing InKind first
    // means that a kind is closed once, whether it passes or fails.
    bool FinishKind() {
        if (!InKind) return true;
        InKind = false;
        // The variant and kind under way are not stored yet, so their numbers are one more than
        // the stored counts.
        const int variant = int(Read.Own.size()) + 1;
        const int kind = int(Variant.Kinds.size()) + 1;
        for (const char* key : {KeyName, KeyCount})
            if (!KindSeen.contains(key)) {
                Reason = OwnProblem(
                    variant, QCoreApplication::translate("VariantsFile", "druhu lodi č. %1 chybí údaj „%2“.")
                                 .arg(kind)
                                 .arg(QLatin1String(key)));
                return false;
            }
        // Rows are not recorded in KindSeen, hence the separate test for a missing shape.
        if (Rows.isEmpty()) {
            Reason = OwnProblem(
                variant, QCoreApplication::translate("VariantsFile", "druhu lodi č. %1 chybí údaj „%2“.")
                             .arg(kind)
                             .arg(QLatin1String(KeyShapeRow)));
            return false;
        }
        std::vector<TShapeCell> cells;
        // Rows may differ in length, since each is read to its own end. The rows ".#" and "##"
        // give the cells (1,0), (0,1) and (1,1), column first.
        for (int row = 0; row < int(Rows.size()); ++row)
            for (int col = 0; col < int(Rows[row].size()); ++col)
                if (Rows[row][col] == ShipCell) cells.push_back({int8_t(col), int8_t(row)});
        Kind.Shape = NormalizedShape(cells);
        Variant.Kinds.push_back(Kind);
        return true;
    }

    // The open kind is closed first because it still has to join Variant before the variant is
    // checked as a whole. With no variant open, nothing more happens.
    bool FinishVariant() {
        if (!FinishKind()) return false;
        if (!InVariant) return true;
        InVariant = false;
        const int number = int(Read.Own.size()) + 1;
        for (const char* key : {KeyName, KeyWidth, KeyHeight, KeyContact, KeyShots})
            if (!Seen.contains(key)) {
                Reason = OwnProblem(
                    number,
                    QCoreApplication::translate("VariantsFile", "chybí údaj „%1“.").arg(QLatin1String(key)));
                return false;
            }
        // Runs only after all five keys are known to be present, so it never judges a side or rule
        // left at its default.
        if (const QString problem = OwnVariantProblem(Variant); !problem.isEmpty()) {
            Reason = OwnProblem(number, problem);
            return false;
        }
        for (size_t other = 0; other < Read.Own.size(); ++other)
            if (Read.Own[other].Name.compare(Variant.Name, Qt::CaseInsensitive) == 0) {
                Reason = QCoreApplication::translate("VariantsFile",
                                                     "Vlastní varianty č. %1 a č. %2 mají stejné jméno.")
                             .arg(other + 1)
                             .arg(number);
                return false;
            }
        Read.Own.push_back(Variant);
        return true;
    }

    TWhere Where = TWhere::Nowhere;
    int LineNumber = 0;
    // InVariant stays true while the variant's ships are read, though Where then says Kind. These
    // flags tell the Finish methods what is still open.
    bool SeenChoice = false, HaveChosen = false, InVariant = false, InKind = false;
    TVariant Variant;
    QList<QByteArray> Seen;
    TShipKind Kind;
    QList<QByteArray> KindSeen;
    QList<QByteArray> Rows;
    int ShipCells = 0;
};

} // namespace

// In the remaining case FormatVariants would write nothing but its opening comments, because it
// leaves out the choice of the classic variant.
bool VariantsFileNeeded(const TVariantsFile& file) {
    return !file.Own.empty() || file.Chosen != ClassicVariant().Name;
}

// Applies the reader's rules for whole variants to data in memory and returns the first problem
// found, or an empty string when there is none.
QString VariantsFileProblem(const TVariantsFile& file) {
    if (int(file.Own.size()) > MaxOwnVariants)
        return QCoreApplication::translate("VariantsFile", "Vlastních variant smí být nejvýš %1.")
            .arg(MaxOwnVariants);
    for (size_t i = 0; i < file.Own.size(); ++i) {
        if (const QString problem = OwnVariantProblem(file.Own[i]); !problem.isEmpty())
            return OwnProblem(int(i) + 1, problem);
        // Comparing with earlier variants only covers each pair once and names the lower number
        // first.
        for (size_t other = 0; other < i; ++other)
            if (file.Own[other].Name.compare(file.Own[i].Name, Qt::CaseInsensitive) == 0)
                return QCoreApplication::translate("VariantsFile",
                                                   "Vlastní varianty č. %1 a č. %2 mají stejné jméno.")
                    .arg(other + 1)
                    .arg(i + 1);
    }
    if (!KnownChoice(file, file.Chosen))
        return QCoreApplication::translate("VariantsFile", "Zvolená varianta „%1“ v souboru není.")
            .arg(file.Chosen);
    return {};
}

// The order of sections matters to the reader: a ship belongs to the variant section before it.
// Each line ends with CR LF, the last one included, which ReadVariantsFile relies on to recognise
// a complete file.
QByteArray FormatVariants(const TVariantsFile& file) {
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
    auto pair = [&line](const char* key, const QByteArray& value) { line(QByteArray(key) + "=" + value); };
    line("; vlastni varianty hry FLOTIX");
    line("; komentar zacina strednikem (;) nebo mezerou");
    line("; dotyk: zadny, rohy, boky; strely: opakovat (zasah strili znovu), jedna, salva");
    line("; tvar: jeden radek lode na radek souboru, # policko lode, . voda");
    line("");
    if (file.Chosen != ClassicVariant().Name) {
        line(SectionChoice);
        pair(KeyChosen, ToCp1250(file.Chosen));
        line("");
    }
    for (const TVariant& variant : file.Own) {
        line(SectionVariant);
        pair(KeyName, ToCp1250(variant.Name));
        pair(KeyWidth, QByteArray::number(variant.Width));
        pair(KeyHeight, QByteArray::number(variant.Height));
        // The limit of 2 is the last index of the three words, so a value beyond the enum cannot
        // read past the table.
        pair(KeyContact, ContactWords[std::min<int>(uint8_t(variant.Contact), 2)]);
        pair(KeyShots, ShotWords[std::min<int>(uint8_t(variant.Shots), 2)]);
        line("");
        for (const TShipKind& kind : variant.Kinds) {
            line(SectionKind);
            pair(KeyName, ToCp1250(kind.Name));
            pair(KeyCount, QByteArray::number(kind.Count));
            const int width = kind.Shape.Width();
            for (int row = 0; row < kind.Shape.Height(); ++row) {
                // Each row starts as water over the full width of the shape and then gets its ship
                // cells. The cells (1,0), (0,1) and (1,1) come out as ".#" and "##", the same rows
                // that FinishKind turns back into those cells.
                QByteArray picture(width, WaterCell);
                for (int i = 0; i < kind.Shape.Count; ++i)
                    if (kind.Shape.Cells[i].Row == row) picture[kind.Shape.Cells[i].Col] = ShipCell;
                pair(KeyShapeRow, picture);
            }
            line("");
        }
    }
    return out;
}

// The file argument is overwritten either way, with defaults on failure, so nothing half read gets
// out. The reason may be null.
bool ParseVariants(const QByteArray& content, TVariantsFile& file, QString* reason) {
    TReader reader;
    int number = 0;
    // Counting starts at 1 and includes comment lines, so the number matches what a text editor
    // shows. Finish is skipped after a failed line, which keeps that line's reason.
    const bool ok =
        ForEachLine(content, [&](const QByteArray& line) { return reader.Line(line, ++number); }) &&
        reader.Finish();
    file = ok ? reader.Read : TVariantsFile();
    if (reason) *reason = ok ? QString() : reader.Reason;
    return ok;
}

// Resetting both outputs first leaves defaults in the file argument for every state but Read.
// Missing is told apart from Unreadable because only the latter means there is content that could
// be lost.
TVariantsFileState ReadVariantsFile(const QString& path, TVariantsFile& file, QString* reason) {
    file = TVariantsFile();
    if (reason) reason->clear();
    if (!QFileInfo::exists(path)) return TVariantsFileState::Missing;
    QByteArray content;
    if (!ReadWholeFile(path, content, reason)) return TVariantsFileState::Unreadable;
    // The writer ends every line: an empty file or a last line without its end was cut short.
    if (!content.endsWith("\r\n")) return TVariantsFileState::Damaged;
    return ParseVariants(content, file, reason) ? TVariantsFileState::Read : TVariantsFileState::Faulty;
}

// Writes the data as given; VariantsFileProblem is the check to make beforehand.
void WriteVariantsFile(const QString& path, const TVariantsFile& file) {
    WriteWholeFile(path, FormatVariants(file));
}

// The returned File can be used in every state, since it holds defaults unless the reading
// succeeded. A missing file is a normal start and brings no message.
TVariantsLoad LoadVariantsFile(const QString& path) {
    TVariantsLoad load;
    QString reason;
    load.State = ReadVariantsFile(path, load.File, &reason);
    switch (load.State) {
    case TVariantsFileState::Read:
    case TVariantsFileState::Missing:
        break;
    case TVariantsFileState::Faulty:
    case TVariantsFileState::Damaged: {
        const QString copy = QFileInfo(path).dir().filePath(QString::fromLatin1(VariantsBadFileName));
        // QFile::copy does not overwrite an existing file, so an earlier copy has to go first;
        // only the latest bad content is kept.
        QFile::remove(copy);
        load.Message =
            QCoreApplication::translate(
                "VariantsFile",
                "Soubor s variantami hry „%1“ je poškozený, vlastní varianty nejsou k dispozici a hraje "
                "se varianta FLOTIX.")
                .arg(path);
        // The copy is mentioned only if it was made. The original stays in place.
        if (QFile::copy(path, copy))
            load.Message +=
                QCoreApplication::translate("VariantsFile", " Původní obsah je uložen v souboru „%1“.")
                    .arg(copy);
        if (!reason.isEmpty()) load.Message += QLatin1Char('\n') + reason;
        break;
    }
    case TVariantsFileState::Unreadable:
        // The content could not be read and may be perfectly good, so the caller is told not to
        // save over it. No copy is tried here.
        load.LeaveFileAlone = true;
        load.Message =
            QCoreApplication::translate(
                "VariantsFile",
                "Soubor s variantami hry „%1“ nelze přečíst, hraje se varianta FLOTIX a změny variant "
                "se neuloží.\n")
                .arg(path) +
            reason;
        break;
    }
    return load;
}
