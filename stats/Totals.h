// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Totals across games per player, kept in a text file of their own beside flotix.cfg
// (Windows-1250, CR LF, comment lines). People and each computer level are separate entries.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

inline const char* const TotalsFileName = "flotix-stat.txt";
// A damaged totals file, kept aside before it is replaced.
inline const char* const TotalsBadFileName = "flotix-stat.bad";
// The largest count an entry keeps (the reader takes at most 12 digits): a count that would grow past
// it stays there, so the file stays readable.
inline constexpr int64_t MaxTotalsCount = 999'999'999'999;

// Who an entry belongs to: a person, or a computer player at one of the three levels.
enum class TPlayerClass : uint8_t { Human = 0, ComputerWeak = 1, ComputerNormal = 2, ComputerStrong = 3 };
constexpr int PlayerClassCount = 4;

struct TPlayerTotals {
    TPlayerClass Class = TPlayerClass::Human;
    QString Name;
    int64_t Games = 0;
    int64_t Wins = 0;     // the opponent's fleet sunk, or the opponent gave up
    int64_t SunkWins = 0; // wins by sinking the whole fleet: the ones that have a shot count
    int64_t WinShots = 0; // shots of all the wins by sinking
    int Best = 0;         // fewest shots of a win by sinking; 0 before the first one
    // Mean shots of a win by sinking; 0 before the first one.
    double MeanShotsToWin() const { return SunkWins ? double(WinShots) / double(SunkWins) : 0.0; }
    friend bool operator==(const TPlayerTotals&, const TPlayerTotals&) = default;
};

// The shots a win by sinking can take: at least every cell of the fleet, at most every cell of the
// board. The classic game's are the default of every set of totals.
struct TShotRange {
    int Fewest = 0;
    int Most = 0;
};
TShotRange ClassicShotRange();

// One side's part in a finished game.
struct TGameResult {
    TPlayerClass Class = TPlayerClass::Human;
    QString Name;
    bool Won = false;
    bool FleetSunk = false; // the win was by sinking the whole fleet
    int Shots = 0;
};

class TTotals {
  public:
    explicit TTotals(TShotRange range = ClassicShotRange()) : Range(range) {}
    TShotRange Shots() const { return Range; }
    const std::vector<TPlayerTotals>& Entries() const { return List; }
    // Adds one game to the entry of the side's name and class (a new entry when there is none). Games
    // and wins stop at MaxTotalsCount; a win by sinking whose shots would carry the shot sum past it
    // counts as a win without a shot count, so the mean stays true.
    void AddGame(const TGameResult& result);
    const TPlayerTotals* Find(TPlayerClass playerClass, const QString& name) const;
    void Clear() { List.clear(); }
    bool Empty() const { return List.empty(); }
    // Appends an entry read from a file; false when the same player is there already.
    bool Append(const TPlayerTotals& entry);

  private:
    TShotRange Range;
    std::vector<TPlayerTotals> List;
};

// One entry as its line in the file (without the line end), and the reader of such a line: false
// unless every figure is well formed and agrees with the others and with `range`.
QByteArray TotalsEntryLine(const TPlayerTotals& entry);
bool ParseTotalsEntry(const QByteArray& line, TPlayerTotals& entry, TShotRange range);

// The file's text: comment lines, then one line per entry.
QByteArray FormatTotals(const TTotals& totals);
// Reads the whole text, each entry checked against the shots of `totals`; false at the first line that is not
// a comment, an empty line or a valid entry (then `totals` is left empty).
bool ParseTotals(const QByteArray& content, TTotals& totals);

enum class TTotalsFileState { Read, Missing, Damaged, Unreadable };
// Damaged also when the file is empty or its last line has no line end: the writer ends every line,
// so such a file was cut short. `reason` gets why an unreadable file could not be read.
TTotalsFileState ReadTotalsFile(const QString& path, TTotals& totals, QString* reason = nullptr);
// Throws EInOutError when the file cannot be created or written.
void WriteTotalsFile(const QString& path, const TTotals& totals);
