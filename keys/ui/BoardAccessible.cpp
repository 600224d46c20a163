// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/ui/BoardAccessible.h"

#include "platform/Controls.h"
#include "keys/ui/KeyboardPlay.h"
#include "net/Protocol.h"
#include "placement/ui/BoardDrawing.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <array>

namespace {

TCellPos CellOfIndex(int index) {
    return {uint8_t(index % 10), uint8_t(index / 10)};
}

class TBoardTable;

class TBoardCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    TBoardCell(TImage* board, TBoardTable* table, TCellPos cell) : Board(board), Table(table), Cell(cell) {}

    bool isValid() const override { return !Board.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        TKeyboardPlay* play = TKeyboardPlay::Of(Board);
        if (!play) return CellName(Cell);
        return CellSpeech(Cell, play->Places().Look(Board, Cell));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QPoint topLeft = Board->mapToGlobal(QPoint(CellToPixel(Cell.Col), CellToPixel(Cell.Row)));
        return {topLeft, QSize(CellPixels, CellPixels)};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        TKeyboardPlay* play = TKeyboardPlay::Of(Board);
        s.focused = play && Board->hasFocus() && play->CursorOf(Board).Cell() == Cell;
        s.invisible = !Board->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Cell.Col; }
    int rowIndex() const override { return Cell.Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    QPointer<TImage> Board;
    TBoardTable* Table;
    TCellPos Cell;
};

class TBoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TBoardTable(TImage* board) : QAccessibleWidget(board, QAccessible::Table), Board(board) {
        Ids.fill(0);
    }
    ~TBoardTable() override {
        for (QAccessible::Id id : Ids)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            TKeyboardPlay* play = TKeyboardPlay::Of(Board);
            if (play && play->Places().BoardName) return play->Places().BoardName(Board);
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 100; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= 100) return nullptr;
        QAccessible::Id& id = Ids[index];
        if (!id) {
            auto* cell = new TBoardCell(Board, const_cast<TBoardTable*>(this), CellOfIndex(index));
            id = QAccessible::registerAccessibleInterface(cell);
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
            cell && child->parent() == this)
            return cell->rowIndex() * 10 + cell->columnIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = Board->mapFromGlobal(QPoint(x, y));
        if (p.x() < 0 || p.y() < 0 || p.x() >= BoardPixels || p.y() >= BoardPixels) return nullptr;
        return child(CellIndex({uint8_t(PixelToCell(p.x())), uint8_t(PixelToCell(p.y()))}));
    }
    QAccessibleInterface* focusChild() const override {
        TKeyboardPlay* play = TKeyboardPlay::Of(Board);
        if (!play || !Board->hasFocus()) return nullptr;
        return child(CellIndex(play->CursorOf(Board).Cell()));
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= 10 || column < 0 || column >= 10) return nullptr;
        return child(row * 10 + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return QString(QChar('A' + column)); }
    int columnCount() const override { return 10; }
    int rowCount() const override { return 10; }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    TImage* Board;
    mutable std::array<QAccessible::Id, 100> Ids;
};

QWindow* TBoardCell::window() const {
    return Table ? Table->window() : nullptr;
}
QAccessibleInterface* TBoardCell::parent() const {
    return Table;
}
QAccessibleInterface* TBoardCell::table() const {
    return Table;
}

// Orca speaks a notification as it is shown: each message is shown anew.
class TAnnouncerAccess : public QAccessibleObject {
  public:
    explicit TAnnouncerAccess(TAnnouncer* announcer) : QAccessibleObject(announcer) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<TAnnouncer*>(object())->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    if (auto* announcer = dynamic_cast<TAnnouncer*>(object)) return new TAnnouncerAccess(announcer);
    auto* board = qobject_cast<TImage*>(object);
    if (!board || !TKeyboardPlay::Of(board)) return nullptr;
    return new TBoardTable(board);
}

} // namespace

void InstallBoardAccessible() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(BoardFactory);
}

namespace {
TAccessibleTap& Tap() {
    static TAccessibleTap tap;
    return tap;
}
} // namespace

void SetAccessibleTap(TAccessibleTap tap) {
    Tap() = std::move(tap);
}

void TellScreenReader(QAccessibleEvent& event) {
    if (Tap()) Tap()(&event);
    QAccessible::updateAccessibility(&event);
}

TAnnouncer::TAnnouncer(QWidget* window) : QObject(window) {
    InstallBoardAccessible();
}

int TAnnouncer::DelayMs = 250;

void TAnnouncer::Say(const QString& text, TTopic topic) {
    if (text.trimmed().isEmpty()) return;
    if (Pending[Report].isEmpty() && Pending[Turn].isEmpty())
        QTimer::singleShot(DelayMs, this, [this] { SayNow(); });
    Pending[topic] = text.trimmed();
}

void TAnnouncer::SayNow() {
    Said = Pending[Report];
    if (!Said.isEmpty() && !Pending[Turn].isEmpty() && !QStringLiteral(".!?…").contains(Said.back()))
        Said += QLatin1Char('.');
    if (!Pending[Turn].isEmpty()) Said += (Said.isEmpty() ? QString() : QStringLiteral(" ")) + Pending[Turn];
    Pending[Report].clear();
    Pending[Turn].clear();
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    TellScreenReader(shown);
}

void TellBoardFocus(TImage* board, TCellPos cell) {
    QAccessibleEvent event(board, QAccessible::Focus);
    event.setChild(CellIndex(cell));
    TellScreenReader(event);
}
