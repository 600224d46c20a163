// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layouts/LayoutFile.h"

#include "model/Abort.h"
#include "model/FleetCheck.h"
#include "settings/FileError.h"
#include "settings/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

TLayoutFileRecord BuildLayoutRecord(const TEditLayout& layout, bool cornersAllowed) {
    TLayoutFileRecord record;
    record.CornerFlag = cornersAllowed ? 1 : 0;
    std::memcpy(record.Slots, layout.PlacedShips, sizeof(record.Slots));
    std::memcpy(record.ZoneCounts, layout.ZoneCounts, sizeof(record.ZoneCounts));
    return record;
}

namespace {

// The zone counts are taken over as stored, so they must at least cover the zones of the slots under the
// rule the file was saved with, as every file the game writes does; lower counts would let a ship picked
// up and put down again by hand land on or beside another one, where the reveal after a sinking would
// uncover cells of a ship that still floats.
bool ZonesCoverShips(const TLayoutFileRecord& record, bool savedWithCorners) {
    const TZoneTable& zone = savedWithCorners ? PlusZone : SquareZone;
    const int zoneCount = savedWithCorners ? 5 : 9;
    int cover[10][10] = {};
    for (const TPlacedShip& ship : record.Slots)
        ForEachShipCell(ship, [&](int shipCol, int shipRow) {
            for (int j = 0; j < zoneCount; ++j) {
                const int col = shipCol + zone[j].Col, row = shipRow + zone[j].Row;
                if (CellOnBoard(col, row)) ++cover[col][row];
            }
        });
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
    // outside the slots or the board: the fleet check of every other way in, with empty slots allowed
    // as a layout saved before the fleet was whole has them. No more ships of a type than the fleet
    // has: the per-type counts of the edit layout start at the full fleet, so a surplus would count
    // below zero when ships are picked up, and so would the counters of ships afloat in the battle.
    if (!FleetProblem(record.Slots, {savedWithCorners, true}).isEmpty()) return TLayoutCheck::BadFile;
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
    WriteWholeFile(path, QByteArray(reinterpret_cast<const char*>(&record), sizeof(record)));
}

bool ReadLayoutFile(const QString& path, TLayoutFileRecord& record) {
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int systemError = errno;
        throw EInOutError(QCoreApplication::translate("LayoutFile", "Soubor „%1“ nelze otevřít: %2")
                              .arg(path, FileErrorText(file, systemError))
                              .toStdString());
    }
    const QByteArray bytes = file.read(sizeof(record));
    if (file.error() != QFileDevice::NoError || bytes.size() != qsizetype(sizeof(record))) return false;
    std::memcpy(&record, bytes.constData(), sizeof(record));
    return true;
}
