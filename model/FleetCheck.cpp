// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FleetCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace {

using TCellSet = std::vector<std::pair<int, int>>;

// Cells moved so that the smallest column and row are 0, sorted: equal sets of cells compare equal.
TCellSet Normalized(TCellSet cells) {
    int minCol = 99, minRow = 99;
    for (auto [col, row] : cells) {
        minCol = std::min(minCol, col);
        minRow = std::min(minRow, row);
    }
    for (auto& [col, row] : cells) {
        col -= minCol;
        row -= minRow;
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

// A count of ships of a type in Czech, with the form the number asks for.
QString CountOfType(int type, int n) {
    // 1, 2..4, 5 and more
    static const char* const names[ShipTypeCount][3] = {
        {QT_TRANSLATE_NOOP("FleetCheck", "ponorka"), QT_TRANSLATE_NOOP("FleetCheck", "ponorky"),
         QT_TRANSLATE_NOOP("FleetCheck", "ponorek")},
        {QT_TRANSLATE_NOOP("FleetCheck", "malá loď"), QT_TRANSLATE_NOOP("FleetCheck", "malé lodě"),
         QT_TRANSLATE_NOOP("FleetCheck", "malých lodí")},
        {QT_TRANSLATE_NOOP("FleetCheck", "křížová loď"), QT_TRANSLATE_NOOP("FleetCheck", "křížové lodě"),
         QT_TRANSLATE_NOOP("FleetCheck", "křížových lodí")},
        {QT_TRANSLATE_NOOP("FleetCheck", "velká loď"), QT_TRANSLATE_NOOP("FleetCheck", "velké lodě"),
         QT_TRANSLATE_NOOP("FleetCheck", "velkých lodí")},
    };
    const int form = n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
    return QStringLiteral("%1 %2").arg(n).arg(QCoreApplication::translate("FleetCheck", names[type][form]));
}

QString JoinedWithAnd(const QStringList& parts) {
    if (parts.size() <= 1) return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) +
           QCoreApplication::translate("FleetCheck", " a ") + parts.last();
}

} // namespace

bool HasShipForm(std::vector<std::pair<int, int>> cells) {
    const int type = ShipTypeOfCount(int(cells.size()));
    if (type < 0) return false;
    const TCellSet wanted = Normalized(std::move(cells));
    TShipShape shape = StandardShape(type);
    for (int turn = 0; turn < 4; ++turn, RotateShape(shape)) {
        TCellSet own;
        ForEachShipCell(shape, 0, 0, [&](int col, int row) { own.push_back({col, row}); });
        if (Normalized(own) == wanted) return true;
    }
    return false;
}

QString FleetProblem(const TPlacedShip (&ships)[FleetShipCount], TFleetRules rules, int (&owner)[10][10]) {
    std::memset(owner, 0, sizeof(owner));
    int perType[ShipTypeCount] = {};
    for (int k = 0; k < FleetShipCount; ++k) {
        const int count = ships[k].Shape.CellCount;
        if (count == 0 && rules.PartialAllowed) continue;
        const int type = ShipTypeOfCount(count);
        if (type < 0) {
            if (count == 0) continue; // an empty slot is a missing ship, named below
            return QCoreApplication::translate("FleetCheck", "loď č. %1 nemá tvar žádné lodě této hry")
                .arg(k + 1);
        }
        ++perType[type];
    }
    static const char* const surplus[ShipTypeCount] = {
        QT_TRANSLATE_NOOP("FleetCheck", "ponorek"), QT_TRANSLATE_NOOP("FleetCheck", "malých lodí"),
        QT_TRANSLATE_NOOP("FleetCheck", "křížových lodí"), QT_TRANSLATE_NOOP("FleetCheck", "velkých lodí")};
    for (int t = 0; t < ShipTypeCount; ++t)
        if (perType[t] > FleetCounts[t])
            return QCoreApplication::translate("FleetCheck", "flotila má příliš mnoho %1 (%2 místo %3)")
                .arg(QCoreApplication::translate("FleetCheck", surplus[t]))
                .arg(perType[t])
                .arg(FleetCounts[t]);
    if (!rules.PartialAllowed) {
        QStringList missing;
        for (int t = ShipTypeCount - 1; t >= 0; --t)
            if (perType[t] < FleetCounts[t]) missing << CountOfType(t, FleetCounts[t] - perType[t]);
        if (!missing.isEmpty())
            return QCoreApplication::translate("FleetCheck", "ve flotile chybí %1")
                .arg(JoinedWithAnd(missing));
    }

    for (int k = 0; k < FleetShipCount; ++k) {
        const TPlacedShip& ship = ships[k];
        if (ship.Shape.CellCount == 0) continue;
        TCellSet cells;
        ForEachShipCell(ship, [&](int col, int row) { cells.push_back({col, row}); });
        if (!HasShipForm(cells))
            return QCoreApplication::translate("FleetCheck", "loď č. %1 nemá tvar žádné lodě této hry")
                .arg(k + 1);
        for (auto [col, row] : cells) {
            if (!CellOnBoard(col, row))
                return QCoreApplication::translate("FleetCheck", "loď č. %1 leží mimo hrací plochu")
                    .arg(k + 1);
            if (owner[col][row] != 0)
                return QCoreApplication::translate("FleetCheck", "lodě č. %1 a %2 se překrývají")
                    .arg(owner[col][row])
                    .arg(k + 1);
            owner[col][row] = k + 1;
        }
    }
    // Sides first: they touch under either rule, so they are the plainer thing to name.
    for (bool corners : {false, true}) {
        if (corners && rules.CornersAllowed) break;
        for (int col = 0; col < 10; ++col)
            for (int row = 0; row < 10; ++row)
                for (int dc = -1; dc <= 1; ++dc)
                    for (int dr = -1; dr <= 1; ++dr) {
                        const int a = owner[col][row];
                        if (a == 0 || (dc != 0 && dr != 0) != corners || !CellOnBoard(col + dc, row + dr))
                            continue;
                        const int b = owner[col + dc][row + dr];
                        if (b == 0 || b == a) continue;
                        return (corners ? QCoreApplication::translate(
                                              "FleetCheck",
                                              "lodě č. %1 a %2 se dotýkají rohy, což pravidla této hry "
                                              "nedovolují")
                                        : QCoreApplication::translate("FleetCheck",
                                                                      "lodě č. %1 a %2 se dotýkají bokem"))
                            .arg(std::min(a, b))
                            .arg(std::max(a, b));
                    }
    }
    return {};
}

QString FleetProblem(const TPlacedShip (&ships)[FleetShipCount], TFleetRules rules) {
    int owner[10][10];
    return FleetProblem(ships, rules, owner);
}
