// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantBoard.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <bit>

int TVariantCells::Count() const {
    int count = 0;
    for (uint32_t row : Rows)
        count += std::popcount(row);
    return count;
}

bool TVariantCells::Intersects(const TVariantCells& other) const {
    for (int row = 0; row < VariantMaxSide; ++row)
        if (Rows[row] & other.Rows[row]) return true;
    return false;
}

TVariantCells& TVariantCells::operator|=(const TVariantCells& other) {
    for (int row = 0; row < VariantMaxSide; ++row)
        Rows[row] |= other.Rows[row];
    return *this;
}

namespace {

// A fleet far beyond any board's cells is a broken variant, not a search to run.
constexpr int MaxKindCount = VariantMaxSide * VariantMaxSide;

bool ShapeUsable(const TVariantShape& shape) {
    if (shape.Count < 1 || shape.Count > VariantMaxShapeCells) return false;
    for (int i = 0; i < shape.Count; ++i)
        if (shape.Cells[i].Col < 0 || shape.Cells[i].Col >= VariantMaxShapeCells || shape.Cells[i].Row < 0 ||
            shape.Cells[i].Row >= VariantMaxShapeCells)
            return false;
    return true;
}

TVariantBoard::TTurn MakeTurn(const TVariantShape& shape, TContactRule contact) {
    TVariantBoard::TTurn turn;
    turn.Width = shape.Width();
    turn.Height = shape.Height();
    turn.FirstCol = VariantMaxShapeCells;
    for (int i = 0; i < shape.Count; ++i) {
        const int col = shape.Cells[i].Col, row = shape.Cells[i].Row;
        if (row == 0) turn.FirstCol = std::min(turn.FirstCol, col);
        turn.Cells[row] |= 1u << col;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const bool own = dr == 0 && dc == 0;
                const bool side = (dr == 0) != (dc == 0);
                const bool kept = own || contact == TContactRule::NoContact ||
                                  (contact == TContactRule::CornersMayTouch && side);
                if (kept) turn.Zone[row + 1 + dr] |= 1u << (col + 1 + dc);
            }
    }
    return turn;
}

} // namespace

TVariantBoard::TVariantBoard(const TVariant& variant, TContactRule contact)
    : BoardWidth(variant.Width), BoardHeight(variant.Height), Rule(contact) {
    IsUsable = variant.Width >= VariantMinSide && variant.Width <= VariantMaxSide &&
               variant.Height >= VariantMinSide && variant.Height <= VariantMaxSide;
    for (const TShipKind& kind : variant.Kinds)
        if (!ShapeUsable(kind.Shape) || kind.Count < 0 || kind.Count > MaxKindCount) IsUsable = false;
    if (!IsUsable) return;
    for (const TShipKind& kind : variant.Kinds) {
        std::vector<TTurn> turns;
        for (const TVariantShape& shape : ShapeTurns(kind.Shape))
            turns.push_back(MakeTurn(shape, contact));
        Kinds.push_back(std::move(turns));
    }
}

int TVariantBoard::TurnCount(int kind) const {
    return kind >= 0 && kind < KindCount() ? int(Kinds[kind].size()) : 0;
}

bool TVariantBoard::OnBoard(const TVariantShip& ship) const {
    if (ship.Turn < 0 || ship.Turn >= TurnCount(ship.Kind)) return false;
    const TTurn& turn = Kinds[ship.Kind][ship.Turn];
    return ship.Col >= 0 && ship.Row >= 0 && ship.Col <= BoardWidth - turn.Width &&
           ship.Row <= BoardHeight - turn.Height;
}

bool TVariantBoard::Fits(const TVariantCells& blocked, const TVariantShip& ship) const {
    if (!OnBoard(ship)) return false;
    const TTurn& turn = Kinds[ship.Kind][ship.Turn];
    for (int i = 0; i < turn.Height; ++i)
        if (blocked.Rows[ship.Row + i] & (turn.Cells[i] << ship.Col)) return false;
    return true;
}

void TVariantBoard::Lay(TVariantCells& blocked, const TVariantShip& ship) const {
    const TTurn& turn = Kinds[ship.Kind][ship.Turn];
    const uint32_t mask = RowMask();
    for (int i = 0; i < turn.Height + 2; ++i) {
        const int row = ship.Row - 1 + i;
        if (row >= 0 && row < BoardHeight) blocked.Rows[row] |= ((turn.Zone[i] << ship.Col) >> 1) & mask;
    }
}

TVariantCells TVariantBoard::CellsOf(const TVariantShip& ship) const {
    TVariantCells cells;
    if (!OnBoard(ship)) return cells;
    const TTurn& turn = Kinds[ship.Kind][ship.Turn];
    for (int i = 0; i < turn.Height; ++i)
        cells.Rows[ship.Row + i] = turn.Cells[i] << ship.Col;
    return cells;
}

QString VariantLayoutProblem(const TVariant& variant, TContactRule contact, const TVariantLayout& layout,
                             TVariantLayoutRules rules) {
    const TVariantBoard board(variant, contact);
    if (!board.Usable())
        return QCoreApplication::translate("VariantBoard", "varianta nemá platnou desku nebo tvary lodí");
    const int ships = int(layout.Ships.size());
    std::vector<int> perKind(variant.Kinds.size(), 0);
    for (int k = 0; k < ships; ++k) {
        const TVariantShip& ship = layout.Ships[k];
        if (ship.Kind < 0 || ship.Kind >= board.KindCount())
            return QCoreApplication::translate("VariantBoard", "loď č. %1 není žádného druhu této varianty")
                .arg(k + 1);
        if (ship.Turn < 0 || ship.Turn >= board.TurnCount(ship.Kind))
            return QCoreApplication::translate("VariantBoard", "loď č. %1 nemá takové otočení").arg(k + 1);
        ++perKind[ship.Kind];
    }
    for (size_t kind = 0; kind < perKind.size(); ++kind)
        if (perKind[kind] > variant.Kinds[kind].Count)
            return QCoreApplication::translate("VariantBoard",
                                               "flotila má příliš mnoho lodí druhu „%1“ (%2 místo %3)")
                .arg(variant.Kinds[kind].Name)
                .arg(perKind[kind])
                .arg(variant.Kinds[kind].Count);
    if (!rules.PartialAllowed) {
        QStringList missing;
        for (size_t kind = 0; kind < perKind.size(); ++kind)
            if (perKind[kind] < variant.Kinds[kind].Count)
                missing << QCoreApplication::translate("VariantBoard", "%1× %2")
                               .arg(variant.Kinds[kind].Count - perKind[kind])
                               .arg(variant.Kinds[kind].Name);
        if (!missing.isEmpty()) {
            const QString list =
                missing.size() == 1 ? missing.first()
                                    : missing.mid(0, missing.size() - 1).join(QStringLiteral(", ")) +
                                          QCoreApplication::translate("VariantBoard", " a ") + missing.last();
            return QCoreApplication::translate("VariantBoard", "ve flotile chybí %1").arg(list);
        }
    }

    // Ship numbers 1.. on the board, 0 for water.
    std::array<std::array<int, VariantMaxSide>, VariantMaxSide> owner{};
    for (int k = 0; k < ships; ++k) {
        const TVariantShip& ship = layout.Ships[k];
        if (!board.OnBoard(ship))
            return QCoreApplication::translate("VariantBoard", "loď č. %1 leží mimo hrací plochu").arg(k + 1);
        const TVariantCells cells = board.CellsOf(ship);
        for (int row = 0; row < board.Height(); ++row)
            for (int col = 0; col < board.Width(); ++col) {
                if (!cells.Has(col, row)) continue;
                if (owner[row][col] != 0)
                    return QCoreApplication::translate("VariantBoard", "lodě č. %1 a %2 se překrývají")
                        .arg(owner[row][col])
                        .arg(k + 1);
                owner[row][col] = k + 1;
            }
    }
    if (contact == TContactRule::SidesMayTouch) return {};
    // Sides first: they touch under either rule, so they are the plainer thing to name.
    for (bool corners : {false, true}) {
        if (corners && contact == TContactRule::CornersMayTouch) break;
        for (int row = 0; row < board.Height(); ++row)
            for (int col = 0; col < board.Width(); ++col)
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int a = owner[row][col];
                        const int r = row + dr, c = col + dc;
                        if (a == 0 || (dc != 0 && dr != 0) != corners || r < 0 || c < 0 ||
                            r >= board.Height() || c >= board.Width())
                            continue;
                        const int b = owner[r][c];
                        if (b == 0 || b == a) continue;
                        return (corners ? QCoreApplication::translate(
                                              "VariantBoard",
                                              "lodě č. %1 a %2 se dotýkají rohy, což pravidla této varianty "
                                              "nedovolují")
                                        : QCoreApplication::translate(
                                              "VariantBoard",
                                              "lodě č. %1 a %2 se dotýkají bokem, což pravidla této varianty "
                                              "nedovolují"))
                            .arg(std::min(a, b))
                            .arg(std::max(a, b));
                    }
    }
    return {};
}
