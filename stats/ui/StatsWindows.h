// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two windows of the statistics: one battle, drawn with QPainter, and the totals per player.
#include "stats/BattleStats.h"
#include "stats/Totals.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

// How a player's name is marked where the statistics show it: a colour (invalid: as always) and a
// picture (null: none) of `side` x `side` window pixels at the device pixel ratio `ratio`.
struct TNameMark {
    QColor Colour;
    QImage Picture;
};
using TNameMarks = std::function<TNameMark(const QString& name, int side, qreal ratio)>;

// Where the battle window goes on `screen` (its available area) beside `main` (the main window's
// frame), for a window of `size` and a frame of `frame` (which is not scaled): right of it, left, below or
// above, at full size where that lies wholly on the screen and off the main window; else at the largest
// smaller scale (in steps of 5 %, down to 60 %) that does; else at 60 %, on the screen, on the side with more
// room.
struct TWindowPlace {
    QPoint TopLeft;
    double Scale = 1.0;
};
TWindowPlace PlaceBesideMain(const QRect& screen, const QRect& main, const QSize& size, const QSize& frame);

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
    virtual QString DurationText() const;
    // The lines of figures of a side (1 left, 2 right) as drawn.
    virtual QStringList SideLines(int side) const;
    TNameMarks Marks; // unset: names as always

  protected:
    void paintEvent(QPaintEvent* event) override;

    double DrawingScale() const { return Scale; }
    // What ShowBattle does once the battle is taken: the names, the line on top, the window shown.
    void ShowSheet(const QString& leftName, const QString& rightName, const QString& outcome);
    virtual int ShotCount() const { return int(Shown.Shots().size()); }
    // The board `shooter` fired at, its top left corner at (x, y).
    virtual void DrawBoard(class QPainter& painter, int shooter, int x, int y) const;
    // A board of `columns` x `rows` cells of `cell` pixels at (x, y), drawn in the classic board's
    // room: its rulers, the fleet where `ship` says, and every shot of `shooter` in order.
    void DrawShotBoard(class QPainter& painter, int x, int y, int columns, int rows, int cell,
                       const std::function<bool(TCellPos)>& ship, const std::vector<TShotRecord>& shots,
                       int shooter) const;
    // The side of the classic board's room, in pixels: what any board is fitted into.
    static int BoardRoom();
    // The duration's line, and a side's lines of figures given its sinkings as "name count" each.
    static QString DurationOf(int64_t ms);
    static QStringList LinesOf(const TSideStats& side, int sunkShips, int fleetShips,
                               const QStringList& sunk);

  private:
    void Place();
    double Scale = 1.0;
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
    TNameMarks Marks; // unset: names as always
    QTableWidget *People, *Computers;
    QPushButton *ClearButton, *CloseButton;

  signals:
    void ClearRequested();
};

// The name an entry shows: a computer's with its level.
QString EntryCaption(const TPlayerTotals& entry);
