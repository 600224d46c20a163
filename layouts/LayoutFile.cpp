// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/LayoutFile.h"

#include "model/Abort.h"

#include <QFile>
#include <cstring>

TLayoutFileRecord BuildLayoutRecord(const TEditLayout& layout, bool cornersAllowed) {
    TLayoutFileRecord record;
    record.CornerFlag = cornersAllowed ? 1 : 0;
    std::memcpy(record.Slots, layout.PlacedShips, sizeof(record.Slots));
    std::memcpy(record.ZoneCounts, layout.ZoneCounts, sizeof(record.ZoneCounts));
    return record;
}

namespace {

bool ValidCellCount(int count) {
    return count == 0 || ShipTypeOfCount(count) >= 0;
}

// Ship numbers (1..11) on a 10x10 board, 0 for water; false when a slot leaves the board or two
// cells of the fleet fall on one cell.
bool StampShips(const TLayoutFileRecord& record, int (&owner)[10][10]) {
    std::memset(owner, 0, sizeof(owner));
    for (int k = 0; k < FleetShipCount; ++k) {
        const TPlacedShip& ship = record.Slots[k];
        for (int i = 1; i <= ship.Shape.CellCount; ++i) {
            const int col = ship.Anchor.Col + ship.Shape.ColOffset(i);
            const int row = ship.Anchor.Row + ship.Shape.RowOffset(i);
            if (!CellOnBoard(col, row) || owner[col][row] != 0) return false;
            owner[col][row] = k + 1;
        }
    }
    return true;
}

// Two different ships side by side are forbidden under both rules; at a corner only under the
// rule without corner contact.
bool ShipsKeepApart(const int (&owner)[10][10], bool cornersAllowed) {
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row) {
            if (owner[col][row] == 0) continue;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    if (!CellOnBoard(col + dc, row + dr)) continue;
                    const int other = owner[col + dc][row + dr];
                    if (other == 0 || other == owner[col][row]) continue;
                    const bool corner = dc != 0 && dr != 0;
                    if (!corner || !cornersAllowed) return false;
                }
        }
    return true;
}

// The zone counts are taken over as stored, so they must at least cover the zones of the slots under the
// rule the file was saved with, as every file the game writes does; lower counts would let a ship picked
// up and put down again by hand land on or beside another one, where the reveal after a sinking would
// uncover cells of a ship that still floats.
bool ZonesCoverShips(const TLayoutFileRecord& record, bool savedWithCorners) {
    const TZoneTable& zone = savedWithCorners ? PlusZone : SquareZone;
    const int zoneCount = savedWithCorners ? 5 : 9;
    int cover[10][10] = {};
    for (const TPlacedShip& ship : record.Slots)
        for (int i = 1; i <= ship.Shape.CellCount; ++i)
            for (int j = 0; j < zoneCount; ++j) {
                const int col = ship.Anchor.Col + ship.Shape.ColOffset(i) + zone[j].Col;
                const int row = ship.Anchor.Row + ship.Shape.RowOffset(i) + zone[j].Row;
                if (CellOnBoard(col, row)) ++cover[col][row];
            }
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row)
            if (record.ZoneCounts[col][row] < cover[col][row]) return false;
    return true;
}

} // namespace

TLayoutCheck CheckLayoutRecord(const TLayoutFileRecord& record, bool cornersAllowedNow) {
    const bool savedWithCorners = record.CornerFlag != 0;
    if (savedWithCorners && !cornersAllowedNow) return TLayoutCheck::CornerRule;
    // Only layouts the game itself could have saved are taken over, so nothing later reads or writes
    // outside the slots or the board.
    // No more ships of a type than the fleet has: the per-type counts of the edit layout start at the
    // full fleet, so a surplus would count below zero when ships are picked up, and so would the
    // counters of ships afloat in the battle.
    int perType[ShipTypeCount] = {};
    for (const TPlacedShip& ship : record.Slots) {
        if (!ValidCellCount(ship.Shape.CellCount)) return TLayoutCheck::BadFile;
        const int type = ShipTypeOfCount(ship.Shape.CellCount);
        if (type >= 0 && ++perType[type] > FleetCounts[type]) return TLayoutCheck::BadFile;
    }
    int owner[10][10];
    if (!StampShips(record, owner)) return TLayoutCheck::BadFile;
    if (!ShipsKeepApart(owner, savedWithCorners)) return TLayoutCheck::BadFile;
    if (!ZonesCoverShips(record, savedWithCorners)) return TLayoutCheck::BadFile;
    return TLayoutCheck::Ok;
}

void TakeLayoutRecord(const TLayoutFileRecord& record, TEditLayout& layout) {
    std::memcpy(layout.PlacedShips, record.Slots, sizeof(layout.PlacedShips));
    std::memcpy(layout.ZoneCounts, record.ZoneCounts, sizeof(layout.ZoneCounts));
    layout.PlacedCount = FleetShipCount;
    for (int t = 0; t < ShipTypeCount; ++t)
        layout.PlacedPerType[t] = uint8_t(FleetCounts[t]);
    // A ship in hand would become a twelfth ship once put down.
    layout.ShipHeld = false;
}

void WriteLayoutFile(const QString& path, const TLayoutFileRecord& record) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(
            QStringLiteral("Soubor „%1“ nelze vytvořit: %2").arg(path, file.errorString()).toStdString());
    const bool written =
        file.write(reinterpret_cast<const char*>(&record), sizeof(record)) == qint64(sizeof(record)) &&
        file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        throw EInOutError(
            QStringLiteral("Do souboru „%1“ nelze zapsat: %2").arg(path, file.errorString()).toStdString());
}

bool ReadLayoutFile(const QString& path, TLayoutFileRecord& record) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(
            QStringLiteral("Soubor „%1“ nelze otevřít: %2").arg(path, file.errorString()).toStdString());
    const QByteArray bytes = file.read(sizeof(record));
    if (file.error() != QFileDevice::NoError || bytes.size() != qsizetype(sizeof(record))) return false;
    std::memcpy(&record, bytes.constData(), sizeof(record));
    return true;
}
