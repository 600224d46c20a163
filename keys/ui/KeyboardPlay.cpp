// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/ui/KeyboardPlay.h"

#include "platform/Controls.h"
#include "platform/Platform.h"
#include "game/Game.h"
#include "keys/ui/BoardAccessible.h"
#include "placement/ui/BoardDrawing.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegion>

// The cursor's frame: a widget of its own over the board and its cell buttons, which lets the mouse
// through. Black outside and inside with yellow between, so it stands out on water, ships, hits,
// the hatch and the covered tiles alike.
class TCursorFrame : public QWidget {
  public:
    explicit TCursorFrame(TImage* board) : QWidget(board->parentWidget()), Board(board) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(board->geometry());
        hide();
    }
    TCellPos Cell;
    void Show(TCellPos cell) {
        Cell = cell;
        setGeometry(Board->geometry());
        raise(); // above the cell buttons, which a new game makes after the frame
        show();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A window drawn larger draws its frame larger with it, rings included.
        const double scale = WindowScale(this);
        painter.scale(scale, scale);
        const QRect cell(Cell.Col * CellPixels, Cell.Row * CellPixels, CellPixels, CellPixels);
        // Rings only: the cell itself shows through the middle.
        const auto ring = [&painter](const QRect& outer, int width, const QColor& colour) {
            const QRegion band =
                QRegion(outer).subtracted(QRegion(outer.adjusted(width, width, -width, -width)));
            for (const QRect& part : band)
                painter.fillRect(part, colour);
        };
        ring(cell, 1, Qt::black);
        ring(cell.adjusted(1, 1, -1, -1), 2, QColor(255, 221, 0));
        ring(cell.adjusted(3, 3, -3, -3), 1, Qt::black);
    }

  private:
    TImage* Board;
};

namespace {
QHash<const QObject*, TKeyboardPlay*>& Registry() {
    static QHash<const QObject*, TKeyboardPlay*> registry;
    return registry;
}

// The middle of a cell in the board's pixels: where the mouse would be.
int Middle(int v) {
    return CellToPixel(v) + CellPixels / 2;
}
} // namespace

TKeyboardPlay::TKeyboardPlay(TKeyPlaces places, QObject* parent) : QObject(parent), P(std::move(places)) {
    InstallBoardAccessible();
    Voice = new TAnnouncer(P.Boards[0]->window());
    for (int side = 0; side < 2; ++side) {
        TImage* board = P.Boards[side];
        Registry().insert(board, this);
        board->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus where it was
        board->installEventFilter(this);
        Frames[side] = new TCursorFrame(board);
    }
    if (P.Game) {
        connect(P.Game, &TGame::PhaseChanged, this, [this] { FollowGame(); });
        connect(P.Game, &TGame::TurnChanged, this, [this] { FollowGame(); });
    }
}

TKeyboardPlay::~TKeyboardPlay() {
    for (TImage* board : P.Boards)
        Registry().remove(board);
}

TKeyboardPlay* TKeyboardPlay::Of(const QObject* board) {
    return Registry().value(board, nullptr);
}

const QWidget* TKeyboardPlay::Frame(int side) const {
    return Frames[side];
}

int TKeyboardPlay::SideOf(const TImage* board) const {
    return board == P.Boards[0] ? 0 : board == P.Boards[1] ? 1 : -1;
}

TKeyCursor& TKeyboardPlay::CursorOf(const TImage* board) {
    return Cursors[SideOf(board) == 1 ? 1 : 0];
}

bool TKeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    // A board being destroyed is no TImage any more when its last focus event passes by.
    auto* board = qobject_cast<TImage*>(watched);
    if (!board) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        bool handled = false;
        Dispatch([&] { handled = KeyPressed(board, key->key(), key->modifiers()); });
        return handled;
    }
    case QEvent::FocusIn:
        Refresh();
        TellCursor(board);
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        Refresh();
        break;
    default:
        break;
    }
    return false;
}

bool TKeyboardPlay::KeyPressed(TImage* board, int key, Qt::KeyboardModifiers modifiers) {
    const TKeyCommand command = KeyCommand(key, modifiers);
    if (command.Action == TKeyAction::None) return false;
    Used = true;
    Act(board, command);
    Refresh();
    return true;
}

void TKeyboardPlay::Act(TImage* board, const TKeyCommand& command) {
    TKeyCursor& cursor = CursorOf(board);
    const TCellPos cell = cursor.Cell();
    const int x = Middle(cell.Col), y = Middle(cell.Row);
    const bool placing = P.Placing(board);
    if (MovesCursor(command.Action)) {
        if (cursor.Move(command.Action)) {
            if (placing) P.Hover(board, Middle(cursor.Cell().Col), Middle(cursor.Cell().Row));
            TellCursor(board);
        }
        return;
    }
    switch (command.Action) {
    case TKeyAction::Act:
        if (placing) {
            P.Press(board, Qt::LeftButton, x, y);
        } else if (QPushButton* button = P.CellButton(board, cell);
                   button && button->isVisible() && button->isEnabled()) {
            P.CellPress(button, Qt::LeftButton);
            button->click();
        }
        break;
    case TKeyAction::Turn:
        if (placing && P.Holding()) P.Press(board, Qt::RightButton, x, y);
        break;
    case TKeyAction::PickUp:
        if (placing && !P.Holding()) P.Press(board, Qt::RightButton, x, y);
        break;
    case TKeyAction::TakeType:
        if (QPushButton* button = P.TypeButton(command.ShipType);
            placing && button && button->isVisible() && button->isEnabled()) {
            button->click();
            P.Hover(board, x, y);
        }
        break;
    case TKeyAction::Mark:
        if (QPushButton* button = P.CellButton(board, cell);
            !placing && button && button->isVisible() && button->isEnabled())
            P.CellPress(button, Qt::RightButton);
        break;
    case TKeyAction::None:
    default: // the moves, done above
        return;
    }
    TellCursor(board); // the cell may look different now
}

void TKeyboardPlay::Refresh() {
    for (int side = 0; side < 2; ++side) {
        TImage* board = P.Boards[side];
        const bool shown = Used && board->hasFocus() && board->isVisible();
        if (shown)
            Frames[side]->Show(Cursors[side].Cell());
        else
            Frames[side]->hide();
    }
}

// A new phase or turn: the keys follow the board where the next move is made, when they are on a
// board or nowhere yet, and a screen reader hears whose turn it is.
void TKeyboardPlay::FollowGame() {
    // The window's own focus, also while a box of the game is open over it.
    QWidget* focus = P.Boards[0]->window()->focusWidget();
    if (P.Game && (!focus || focus == P.Boards[0] || focus == P.Boards[1])) {
        TImage* target = P.Boards[P.Game->CurrentSide() == 2 ? 1 : 0];
        // A person against the computer keeps the keys on the computer's board while it shoots back.
        const bool move = P.Game->Phase() == TGamePhase::Placing ? P.Placing(target) : P.PersonAims(target);
        if (move && focus != target) target->setFocus(Qt::OtherFocusReason);
    }
    Refresh();
    TellTurn();
}

void TKeyboardPlay::TellTurn() {
    const QString text = P.TurnText ? P.TurnText() : QString();
    if (text == LastTurn || !P.TurnPanel) return;
    LastTurn = text;
    P.TurnPanel->setAccessibleName(text);
    QAccessibleEvent event(P.TurnPanel, QAccessible::NameChanged);
    TellScreenReader(event);
    SayTurn(text);
}

void TKeyboardPlay::FollowLanguage() {
    const QString text = P.TurnText ? P.TurnText() : QString();
    if (text == LastTurn || !P.TurnPanel) return;
    LastTurn = text;
    P.TurnPanel->setAccessibleName(text);
}

void TKeyboardPlay::Say(const QString& text) {
    Voice->Say(text, TAnnouncer::Report);
}

void TKeyboardPlay::SayTurn(const QString& text) {
    Voice->Say(text, TAnnouncer::Turn);
}

void TKeyboardPlay::TellCursor(TImage* board) {
    if (!board->hasFocus()) return;
    TellBoardFocus(board, CursorOf(board).Cell());
}
