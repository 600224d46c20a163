// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/ui/VariantBattleWindow.h"

#include <algorithm>

TVariantBattleWindow::TVariantBattleWindow(QWidget* owner) : TBattleStatsWindow(owner) {}

void TVariantBattleWindow::ShowVariantBattle(const TVariantBattle& battle, const QString& leftName,
                                             const QString& rightName, const QString& outcome) {
    Sheet = battle;
    setWindowTitle(tr("Statistika hry – %1").arg(ShownVariantName(battle.Variant().Name)));
    ShowSheet(leftName, rightName, outcome);
}

QString TVariantBattleWindow::DurationText() const {
    return DurationOf(Sheet.DurationMs());
}

QStringList TVariantBattleWindow::SideLines(int side) const {
    const TVariantSideStats s = Sheet.Side(side);
    const std::vector<TShipKind>& kinds = Sheet.Variant().Kinds;
    QStringList sunk;
    int sunkShips = 0;
    for (size_t k = 0; k < kinds.size() && k < s.SunkByKind.size(); ++k) {
        sunk << ShownVariantName(kinds[k].Name) + QLatin1Char(' ') + QString::number(s.SunkByKind[k]);
        sunkShips += s.SunkByKind[k];
    }
    QStringList lines = LinesOf(s.Figures, sunkShips, Sheet.Variant().ShipCount(), sunk);
    // More kinds than the classic four take two lines, the room of the classic window's eighth.
    if (sunk.size() > 4) {
        const qsizetype half = (sunk.size() + 1) / 2;
        lines.back() =
            QStringLiteral("   ") + sunk.mid(0, half).join(QStringLiteral(", ")) + QLatin1Char(',');
        lines << QStringLiteral("   ") + sunk.mid(half).join(QStringLiteral(", "));
    }
    return lines;
}

int TVariantBattleWindow::CellPixels() const {
    const TVariant& variant = Sheet.Variant();
    // No larger than the classic cells: a small board stays at their size.
    return std::min(BoardRoom() / 10, BoardRoom() / std::max({variant.Width, variant.Height, 1}));
}

void TVariantBattleWindow::DrawBoard(QPainter& painter, int shooter, int x, int y) const {
    const int targetSide = shooter == 1 ? 2 : 1;
    DrawShotBoard(
        painter, x, y, Sheet.Variant().Width, Sheet.Variant().Height, CellPixels(),
        [&](TCellPos cell) { return Sheet.ShipAt(targetSide, cell); }, Sheet.Shots(), shooter);
}
