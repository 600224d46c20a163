// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/Totals.h"

#include "settings/CodePage.h"
#include "settings/TextFile.h"
#include "stats/BattleStats.h"

#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int MaxDigits = 12;

// Plain decimal digits only, at most MaxDigits of them, up to the limit the writer keeps to.
bool ParseCount(const QByteArray& text, int64_t& value) {
    if (text.isEmpty() || text.size() > MaxDigits) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= MaxTotalsCount;
}

// The figures of an entry agree with each other and with what a game allows.
bool Consistent(const TPlayerTotals& e, TShotRange range) {
    if (e.Wins > e.Games || e.SunkWins > e.Wins) return false;
    if (e.SunkWins == 0) return e.WinShots == 0 && e.Best == 0;
    return e.Best >= range.Fewest && e.Best <= range.Most && e.WinShots >= e.Best * e.SunkWins &&
           e.WinShots <= e.Best + (e.SunkWins - 1) * int64_t(range.Most);
}

} // namespace

TShotRange ClassicShotRange() {
    return {FleetCellCount(), 100}; // a board has 100 cells
}

// "class;games;wins;sunk wins;win shots;best;name": the name last, so it may hold any character.
bool ParseTotalsEntry(const QByteArray& line, TPlayerTotals& entry, TShotRange range) {
    const QList<QByteArray> fields = line.split(';');
    if (fields.size() < 7) return false;
    int64_t numbers[6];
    for (int i = 0; i < 6; ++i)
        if (!ParseCount(fields[i], numbers[i])) return false;
    if (numbers[0] >= PlayerClassCount || numbers[5] > range.Most) return false;
    entry.Class = TPlayerClass(numbers[0]);
    entry.Games = numbers[1];
    entry.Wins = numbers[2];
    entry.SunkWins = numbers[3];
    entry.WinShots = numbers[4];
    entry.Best = int(numbers[5]);
    qsizetype nameStart = 0;
    for (int i = 0; i < 6; ++i)
        nameStart = line.indexOf(';', nameStart) + 1;
    entry.Name = FromCp1250(line.mid(nameStart));
    return Consistent(entry, range);
}

QByteArray TotalsEntryLine(const TPlayerTotals& e) {
    QByteArray name = ToCp1250(e.Name);
    name.replace('\r', ' '); // a CR would end the line
    return QByteArray::number(int(e.Class)) + ';' + QByteArray::number(e.Games) + ';' +
           QByteArray::number(e.Wins) + ';' + QByteArray::number(e.SunkWins) + ';' +
           QByteArray::number(e.WinShots) + ';' + QByteArray::number(e.Best) + ';' + name;
}

void TTotals::AddGame(const TGameResult& result) {
    auto it = std::find_if(List.begin(), List.end(), [&](const TPlayerTotals& e) {
        return e.Class == result.Class && e.Name == result.Name;
    });
    if (it == List.end()) {
        TPlayerTotals entry;
        entry.Class = result.Class;
        entry.Name = result.Name;
        List.push_back(entry);
        it = List.end() - 1;
    }
    it->Games = std::min(it->Games + 1, MaxTotalsCount);
    if (!result.Won) return;
    it->Wins = std::min(it->Wins + 1, MaxTotalsCount);
    // Wins by sinking stay below the shot sum, which stays below the limit, so the figures keep
    // agreeing with each other as the reader checks them.
    const bool counted = result.FleetSunk && result.Shots >= Range.Fewest && result.Shots <= Range.Most &&
                         it->WinShots + result.Shots <= MaxTotalsCount;
    if (!counted) return;
    ++it->SunkWins;
    it->WinShots += result.Shots;
    if (it->Best == 0 || result.Shots < it->Best) it->Best = result.Shots;
}

const TPlayerTotals* TTotals::Find(TPlayerClass playerClass, const QString& name) const {
    for (const TPlayerTotals& e : List)
        if (e.Class == playerClass && e.Name == name) return &e;
    return nullptr;
}

bool TTotals::Append(const TPlayerTotals& entry) {
    if (Find(entry.Class, entry.Name)) return false;
    List.push_back(entry);
    return true;
}

QByteArray FormatTotals(const TTotals& totals) {
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
    line("; statistika hracu hry FLOTIX");
    line("; komentar zacina strednikem (;) nebo mezerou");
    line("; druh: 0 clovek, 1 pocitac slaby, 2 pocitac normalni, 3 pocitac silny");
    line("; druh;hry;vyhry;vyhry potopenim flotily;strely v nich;nejmene strel;jmeno");
    line("");
    for (const TPlayerTotals& e : totals.Entries())
        line(TotalsEntryLine(e));
    return out;
}

bool ParseTotals(const QByteArray& content, TTotals& totals) {
    totals.Clear();
    const bool ok = ForEachLine(content, [&totals](const QByteArray& line) {
        if (IsCommentLine(line)) return true;
        TPlayerTotals entry;
        return ParseTotalsEntry(line, entry, totals.Shots()) && totals.Append(entry);
    });
    if (!ok) totals.Clear();
    return ok;
}

TTotalsFileState ReadTotalsFile(const QString& path, TTotals& totals, QString* reason) {
    totals.Clear();
    // A link to nothing is missing too: writing creates its target.
    if (!QFileInfo::exists(path)) return TTotalsFileState::Missing;
    QByteArray content;
    if (!ReadWholeFile(path, content, reason)) return TTotalsFileState::Unreadable;
    // Nothing at all, or a last line without its end, is what an interrupted write leaves: taking it
    // as a good file would lose the players' games without a word.
    if (!content.endsWith("\r\n")) return TTotalsFileState::Damaged;
    return ParseTotals(content, totals) ? TTotalsFileState::Read : TTotalsFileState::Damaged;
}

void WriteTotalsFile(const QString& path, const TTotals& totals) {
    WriteWholeFile(path, FormatTotals(totals));
}
