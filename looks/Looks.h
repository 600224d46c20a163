// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's look: a colour of a fixed palette and a picture (one the game draws, or a copy of the
// player's own), kept per player name in a file of its own beside flotix.cfg with its conventions
// (Windows-1250, CR LF, comment lines, sections). A player without an entry looks as always.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

inline const char* const LooksFileName = "flotix-vzhled.cfg";
inline const char* const LooksBadFileName = "flotix-vzhled.bad";
// The folder beside the looks file that holds the copies of the players' own pictures.
inline const char* const LooksPictureDir = "flotix-vzhled";

// ---- The palette ----
// Eight colours, chosen to stay apart from the water (white), the grid and marks (black, the dark
// blue of the "o"), the hatched zone (red), the held ship (blue) and the covered cells' greys.
constexpr int LookColourCount = 8;
uint32_t LookColourRgb(int index); // 0xRRGGBB
QString LookColourName(int index);

// ---- The pictures the game draws (resources/make_looks.py) ----
QStringList BuiltInPictureIds();
QString BuiltInPictureCaption(const QString& id);
bool IsBuiltInPicture(const QString& id);

// A copy of a player's own picture is named by the game: "vlastni-N" with N from 1 to MaxOwnPicture,
// kept as "vlastni-N.png" in LooksPictureDir. A path is never made from anything else.
constexpr int MaxOwnPicture = 99999;
int OwnPictureNumber(const QString& picture); // 0 when `picture` is not such a name
QString OwnPictureId(int number);
QString OwnPictureFile(int number); // "vlastni-N.png"

struct TPlayerLook {
    int Colour = -1;  // -1 today's colours, else an index of the palette
    QString Picture;  // "" none, a built-in id, or an own picture's id
    bool IsDefault() const { return Colour < 0 && Picture.isEmpty(); }
    friend bool operator==(const TPlayerLook&, const TPlayerLook&) = default;
};

// Whether a name can key a look in the file: 1 to MaxLookName characters, no control characters,
// every character in Windows-1250 (a "?" written for another would merge two players).
constexpr int MaxLookName = 64;
bool LookNameStorable(const QString& name);

// The looks by player name; only names with a look other than the default are held.
class TLooks {
  public:
    TPlayerLook Of(const QString& name) const { return Entries.value(name); }
    // A default look removes the entry.
    void Set(const QString& name, const TPlayerLook& look);
    const QMap<QString, TPlayerLook>& All() const { return Entries; }
    // The own pictures some entry uses.
    QList<int> OwnPicturesInUse() const;
    friend bool operator==(const TLooks&, const TLooks&) = default;

  private:
    QMap<QString, TPlayerLook> Entries;
};
// At most this many players are kept; a file with more is refused.
constexpr int MaxLookEntries = 1000;

// Entries whose name is not storable are left out.
QByteArray FormatLooks(const TLooks& looks);
// False at the first faulty line or entry (unknown section or key, a key twice in an entry, a colour
// out of the palette, a picture of no known form, a name not storable or given twice, an entry
// without a name, too many entries); `looks` is then empty.
bool ParseLooks(const QByteArray& content, TLooks& looks);

enum class TLooksFileState {
    Read,
    Missing,
    Faulty,     // a line or entry the parser refuses
    Damaged,    // empty, or the last line without its end: what an interrupted write leaves
    Unreadable, // `reason` says why
};
// Anything but Read leaves `looks` empty.
TLooksFileState ReadLooksFile(const QString& path, TLooks& looks, QString* reason = nullptr);
// Throws EInOutError when the file cannot be created or written.
void WriteLooksFile(const QString& path, const TLooks& looks);
