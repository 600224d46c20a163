// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Statistika hry" after a battle of another variant than FLOTIX: the classic window's figures and
// boards, the board at the variant's size fitted into the classic board's room and the sinkings
// counted by the variant's own ship kinds.
#include "stats/ui/StatsWindows.h"
#include "stats/VariantBattle.h"

class TVariantBattleWindow : public TBattleStatsWindow {
    Q_OBJECT
  public:
    explicit TVariantBattleWindow(QWidget* owner);
    // Takes the battle to show; names are the left and the right player's, `outcome` the line on top.
    void ShowVariantBattle(const TVariantBattle& battle, const QString& leftName, const QString& rightName,
                           const QString& outcome);
    const TVariantBattle& VariantBattle() const { return Sheet; }
    QString DurationText() const override;
    QStringList SideLines(int side) const override;
    // The pixels of a cell of the boards drawn: the classic board's room over the longer side.
    int CellPixels() const;

  protected:
    int ShotCount() const override { return int(Sheet.Shots().size()); }
    void DrawBoard(QPainter& painter, int shooter, int x, int y) const override;

  private:
    TVariantBattle Sheet;
};
