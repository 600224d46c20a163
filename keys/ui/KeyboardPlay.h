// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing by keys on the window: a cell cursor on each board, the keys turned into the very calls the
// mouse makes, the frame that shows the cursor once a key has been used, and what a screen reader
// is told (the cursor's cell, whose turn it is).
#include "keys/KeyCursor.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;
class TGame;
class TImage;
class TAnnouncer;
class TCursorFrame;

// What the keys reach on the window. Every action goes through the handlers the mouse uses.
struct TKeyPlaces {
    std::array<TImage*, 2> Boards{}; // left, right
    TGame* Game = nullptr;
    // The board on which a person places a fleet by hand now.
    std::function<bool(const TImage* board)> Placing;
    // A person of this window shoots at the board now.
    std::function<bool(const TImage* board)> PersonAims;
    std::function<bool()> Holding; // a ship is in hand
    // The mouse on a board, in the board's pixels.
    std::function<void(TImage* board, Qt::MouseButton button, int x, int y)> Press;
    std::function<void(TImage* board, int x, int y)> Hover;
    std::function<QPushButton*(int shipType)> TypeButton;
    // The cell button over a cell of the board (null when the board has none).
    std::function<QPushButton*(const TImage* board, TCellPos cell)> CellButton;
    // A mouse press on a cell button, before its click.
    std::function<void(QPushButton* button, Qt::MouseButton mouse)> CellPress;
    std::function<TCellLook(const TImage* board, TCellPos cell)> Look;
    std::function<QString(const TImage* board)> BoardName;
    std::function<QString()> TurnText; // "Na tahu je …", or empty outside the battle
    QLabel* TurnPanel = nullptr;       // the status bar's panel that screen readers hear the turn from
};

class TKeyboardPlay : public QObject {
    Q_OBJECT
  public:
    TKeyboardPlay(TKeyPlaces places, QObject* parent);
    ~TKeyboardPlay() override;

    // The keyboard play of a board (null for any other widget).
    static TKeyboardPlay* Of(const QObject* board);

    const TKeyPlaces& Places() const { return P; }
    TKeyCursor& CursorOf(const TImage* board);
    int SideOf(const TImage* board) const; // 0 left, 1 right, -1 none
    // A key has been used on a board: from then on the cursor is drawn on the focused board.
    bool KeysUsed() const { return Used; }
    // The cursor's frame over a board (0 left, 1 right).
    const QWidget* Frame(int side) const;
    // The board, its cells and the focus as a screen reader reads them, after any change.
    void TellCursor(TImage* board);
    // Says news shown away from the focus to a screen reader.
    void Say(const QString& text);
    void SayTurn(const QString& text);
    // After a switch of language: the turn's name in the new words, without saying it again.
    void FollowLanguage();
    const TAnnouncer* Announcer() const { return Voice; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyPressed(TImage* board, int key, Qt::KeyboardModifiers modifiers);
    void Act(TImage* board, const TKeyCommand& command);
    void Refresh();
    void FollowGame();
    void TellTurn();

    TKeyPlaces P;
    std::array<TKeyCursor, 2> Cursors;
    std::array<TCursorFrame*, 2> Frames{};
    TAnnouncer* Voice = nullptr;
    bool Used = false;
    QString LastTurn;
};
