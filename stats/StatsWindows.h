// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two windows of the statistics: one battle, drawn with QPainter, and the totals per player.
#include "stats/BattleStats.h"
#include "stats/Totals.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// "Statistika hry": each side's figures and a picture of the board it fired at, every shot on it
// (hits and misses distinct, earlier shots lighter).
class TBattleStatsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TBattleStatsWindow(QWidget* owner);
    // Takes the battle to show; names are the left and the right player's, `outcome` the line on top.
    void ShowBattle(const TBattleStats& battle, const QString& leftName, const QString& rightName,
                    const QString& outcome);

    const TBattleStats& Battle() const { return Shown; }
    QString Outcome() const { return OutcomeText; }
    QString DurationText() const;
    // The lines of figures of a side (1 left, 2 right) as drawn.
    QStringList SideLines(int side) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void DrawBoard(class QPainter& painter, int shooter, int x, int y) const;
    TBattleStats Shown;
    QString Names[2];
    QString OutcomeText;
};

// "Statistika hráčů": games, wins, mean shots to win and the best game, people and computer levels
// in separate tables, with a button that clears them.
class TTotalsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TTotalsWindow(QWidget* owner);
    void ShowTotals(const TTotals& totals);
    QTableWidget *People, *Computers;
    QPushButton *ClearButton, *CloseButton;

  signals:
    void ClearRequested();
};

// The name an entry shows: a computer's with its level.
QString EntryCaption(const TPlayerTotals& entry);
