// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantGenerator.h"
#include "model/Random.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <numeric>

namespace {

int OpenCells(const TVariantBoard& board, const TVariantCells& decided) {
    int open = 0;
    for (int row = 0; row < board.Height(); ++row)
        open += std::popcount(~decided.Rows[row] & board.RowMask());
    return open;
}

// ---- Random attempts ----

class TRandomLayer {
  public:
    TRandomLayer(const TVariantBoard& board, const TVariant& variant, int64_t budget)
        : Board(board), Budget(budget) {
        for (int kind = 0; kind < int(variant.Kinds.size()); ++kind)
            for (int n = 0; n < variant.Kinds[kind].Count; ++n)
                Order.push_back(kind);
        // Biggest first: the small ones fill the gaps the big ones leave.
        std::stable_sort(Order.begin(), Order.end(), [&](int a, int b) {
            return variant.Kinds[a].Shape.Count > variant.Kinds[b].Shape.Count;
        });
        for (int kind : Order)
            CellsLeft += variant.Kinds[kind].Shape.Count;
        Laid.resize(Order.size());
    }

    // Attempts, each with twice the share of the one before, until one lays the fleet or the budget
    // is spent. Every other attempt is thrifty: it tries first the places that take the fewest open
    // cells, which packs a tight fleet against the edges and the other ships (loose fleets are laid
    // by the first, plain attempt and so spread over the whole board). An attempt that ends within
    // its share has tried every place for every ship: then there is no layout at all (Impossible).
    bool Run() {
        Thrifty = false;
        for (int64_t share = 20'000; Steps < Budget; share *= 2, Thrifty = !Thrifty) {
            AttemptEnd = std::min(Budget, Steps + share);
            if (Lay(0, TVariantCells{}, CellsLeft)) return true;
            if (Steps < AttemptEnd) {
                Impossible = true;
                return false;
            }
        }
        return false;
    }

    TVariantLayout Result() const {
        TVariantLayout layout{Laid};
        std::stable_sort(layout.Ships.begin(), layout.Ships.end(),
                         [](const TVariantShip& a, const TVariantShip& b) { return a.Kind < b.Kind; });
        return layout;
    }

    int64_t Steps = 0;
    bool Impossible = false;

  private:
    bool Lay(size_t depth, const TVariantCells& blocked, int cellsLeft) {
        if (depth == Order.size()) return true;
        if (OpenCells(Board, blocked) < cellsLeft) return false;
        const int kind = Order[depth];
        std::vector<TVariantShip> places;
        for (int turn = 0; turn < Board.TurnCount(kind); ++turn) {
            const TVariantBoard::TTurn& shape = Board.Turn(kind, turn);
            for (int row = 0; row + shape.Height <= Board.Height(); ++row)
                for (int col = 0; col + shape.Width <= Board.Width(); ++col) {
                    ++Steps;
                    const TVariantShip ship{kind, turn, col, row};
                    if (Board.Fits(blocked, ship)) places.push_back(ship);
                }
        }
        const int cells = ShipCells(kind);
        if (Thrifty) {
            // Shuffled first, so that places of equal cost come in a random order.
            for (size_t left = places.size(); left > 1; --left)
                std::swap(places[left - 1], places[size_t(Random(int(left)))]);
            const int before = blocked.Count();
            std::vector<std::pair<int, size_t>> costs;
            for (size_t k = 0; k < places.size(); ++k) {
                ++Steps;
                TVariantCells next = blocked;
                Board.Lay(next, places[k]);
                costs.push_back({next.Count() - before, k});
            }
            std::stable_sort(costs.begin(), costs.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<TVariantShip> ordered;
            for (auto [cost, k] : costs)
                ordered.push_back(places[k]);
            // Tried from the back, as the plain order is.
            places.assign(ordered.rbegin(), ordered.rend());
        }
        for (size_t left = places.size(); left > 0; --left) {
            if (Steps >= AttemptEnd) return false;
            if (!Thrifty) std::swap(places[left - 1], places[size_t(Random(int(left)))]);
            const TVariantShip& ship = places[left - 1];
            TVariantCells next = blocked;
            Board.Lay(next, ship);
            Laid[depth] = ship;
            if (Lay(depth + 1, next, cellsLeft - cells)) return true;
        }
        return false;
    }

    int ShipCells(int kind) const {
        int cells = 0;
        const TVariantBoard::TTurn& turn = Board.Turn(kind, 0);
        for (int i = 0; i < turn.Height; ++i)
            cells += std::popcount(turn.Cells[i]);
        return cells;
    }

    const TVariantBoard& Board;
    const int64_t Budget;
    int64_t AttemptEnd = 0;
    bool Thrifty = false;
    int CellsLeft = 0;
    std::vector<int> Order;
    std::vector<TVariantShip> Laid;
};

// ---- The exhaustive search ----

// Ships of one shape, whatever kinds they belong to: laying two of them the other way round is the
// same layout, so the search counts how many are left rather than which.
struct TShapeGroup {
    int Kind = 0; // the first kind of this shape: its turns stand for all
    int Cells = 0;
    int Left = 0;
    std::vector<int> Kinds;
};

class TExhaustive {
  public:
    TExhaustive(const TVariantBoard& board, const TVariant& variant, int64_t budget)
        : Board(board), Budget(budget) {
        for (int kind = 0; kind < int(variant.Kinds.size()); ++kind) {
            const TShipKind& k = variant.Kinds[kind];
            if (k.Count == 0) continue;
            auto same = std::find_if(Groups.begin(), Groups.end(), [&](const TShapeGroup& g) {
                return variant.Kinds[g.Kind].Shape == k.Shape;
            });
            if (same == Groups.end()) {
                Groups.push_back({kind, k.Shape.Count, 0, {}});
                same = Groups.end() - 1;
            }
            same->Left += k.Count;
            same->Kinds.push_back(kind);
            CellsLeft += k.Count * k.Shape.Count;
        }
        std::stable_sort(Groups.begin(), Groups.end(),
                         [](const TShapeGroup& a, const TShapeGroup& b) { return a.Cells > b.Cells; });
    }

    // True when a layout was found (Laid holds it), false when none exists or the budget ran out
    // (OutOfSteps tells which).
    bool Run() { return Search(TVariantCells{}, TVariantCells{}, CellsLeft); }

    TVariantLayout Result(const TVariant& variant) const {
        // Hand each shape's ships out to its kinds in the fleet's order; like shapes have like turns,
        // so only the kind's number changes.
        TVariantLayout layout;
        std::vector<bool> taken(Laid.size(), false);
        for (int kind = 0; kind < int(variant.Kinds.size()); ++kind) {
            int wanted = variant.Kinds[kind].Count;
            for (size_t k = 0; k < Laid.size() && wanted > 0; ++k) {
                if (taken[k] || variant.Kinds[Laid[k].Kind].Shape != variant.Kinds[kind].Shape) continue;
                taken[k] = true;
                layout.Ships.push_back({kind, Laid[k].Turn, Laid[k].Col, Laid[k].Row});
                --wanted;
            }
        }
        return layout;
    }

    int64_t Steps = 0;
    bool OutOfSteps = false;

  private:
    bool Search(const TVariantCells& blocked, const TVariantCells& water, int cellsLeft) {
        if (cellsLeft == 0) return true;
        if (++Steps >= Budget) {
            OutOfSteps = true;
            return false;
        }
        TVariantCells decided = blocked;
        decided |= water;
        const int open = OpenCells(Board, decided);
        if (open < cellsLeft) return false;
        // The first open cell in reading order: every cell before it is decided, so a ship covering it
        // has its own first cell there.
        int row = 0;
        while ((~decided.Rows[row] & Board.RowMask()) == 0)
            ++row;
        const int col = std::countr_zero(~decided.Rows[row] & Board.RowMask());
        for (TShapeGroup& group : Groups) {
            if (group.Left == 0) continue;
            for (int turn = 0; turn < Board.TurnCount(group.Kind); ++turn) {
                ++Steps;
                const TVariantShip ship{group.Kind, turn, col - Board.Turn(group.Kind, turn).FirstCol, row};
                if (!Board.Fits(decided, ship)) continue;
                TVariantCells next = blocked;
                Board.Lay(next, ship);
                --group.Left;
                Laid.push_back(ship);
                const bool found = Search(next, water, cellsLeft - group.Cells);
                if (found) return true;
                Laid.pop_back();
                ++group.Left;
                if (OutOfSteps) return false;
            }
        }
        if (open - 1 < cellsLeft) return false;
        TVariantCells nextWater = water;
        nextWater.Add(col, row);
        return Search(blocked, nextWater, cellsLeft);
    }

    const TVariantBoard& Board;
    const int64_t Budget;
    int CellsLeft = 0;
    std::vector<TShapeGroup> Groups;
    std::vector<TVariantShip> Laid;
};

// ---- Bounds ----

// Cells of the shape spread by the offsets: ships the rule keeps apart have disjoint spreads, and
// each spread lies within the board grown by the offsets.
int SpreadArea(const TVariantBoard::TTurn& turn, int dCols, int dRows) {
    TVariantCells spread;
    for (int row = 0; row < turn.Height; ++row)
        for (int col = 0; col < turn.Width; ++col)
            if (turn.Cells[row] >> col & 1u)
                for (int dr = 0; dr <= dRows; ++dr)
                    for (int dc = 0; dc <= dCols; ++dc)
                        spread.Add(col + dc, row + dr);
    return spread.Count();
}

// Whether the fleet's spreads, each ship in its thriftiest turn, fit the grown board.
bool SpreadsFit(const TVariantBoard& board, const TVariant& variant, int dCols, int dRows) {
    int64_t total = 0;
    for (int kind = 0; kind < board.KindCount(); ++kind) {
        int least = VariantMaxSide * VariantMaxSide;
        for (int turn = 0; turn < board.TurnCount(kind); ++turn)
            least = std::min(least, SpreadArea(board.Turn(kind, turn), dCols, dRows));
        total += int64_t(least) * variant.Kinds[kind].Count;
    }
    return total <= int64_t(board.Width() + dCols) * (board.Height() + dRows);
}

} // namespace

bool GenerateVariantFleet(const TVariant& variant, TContactRule contact, TVariantLayout& layout,
                          int64_t budget) {
    const TVariantBoard board(variant, contact);
    if (!board.Usable()) return false;
    TRandomLayer search(board, variant, budget);
    if (!search.Run()) return false;
    layout = search.Result();
    return true;
}

TVariantProof ProveVariantFleet(const TVariant& variant, TContactRule contact, TProofBudget budget) {
    TVariantProof proof;
    const TVariantBoard board(variant, contact);
    auto refuse = [&](const QString& reason) {
        proof.Result = TFleetFit::CannotFit;
        proof.Reason = reason;
        return proof;
    };
    if (!board.Usable())
        return refuse(
            QCoreApplication::translate("VariantGenerator", "Varianta nemá platnou desku nebo tvary lodí."));
    for (int kind = 0; kind < board.KindCount(); ++kind) {
        if (variant.Kinds[kind].Count == 0) continue;
        bool fits = false;
        for (int turn = 0; turn < board.TurnCount(kind); ++turn)
            fits = fits || (board.Turn(kind, turn).Width <= board.Width() &&
                            board.Turn(kind, turn).Height <= board.Height());
        if (!fits)
            return refuse(
                QCoreApplication::translate("VariantGenerator", "Loď druhu „%1“ se na desku %2 × %3 nevejde.")
                    .arg(variant.Kinds[kind].Name)
                    .arg(board.Width())
                    .arg(board.Height()));
    }
    int64_t cells = 0;
    for (const TShipKind& kind : variant.Kinds)
        cells += int64_t(kind.Count) * kind.Shape.Count;
    if (cells > board.Width() * board.Height())
        return refuse(QCoreApplication::translate("VariantGenerator",
                                                  "Lodě mají dohromady %1 polí, deska jich má jen %2.")
                          .arg(cells)
                          .arg(board.Width() * board.Height()));
    if (contact == TContactRule::NoContact && !SpreadsFit(board, variant, 1, 1))
        return refuse(QCoreApplication::translate(
                          "VariantGenerator",
                          "Lodě se nesmějí dotýkat ani rohy, a tak potřebují volná pole kolem sebe; na desce "
                          "%1 × %2 na to není místo.")
                          .arg(board.Width())
                          .arg(board.Height()));
    if (contact == TContactRule::CornersMayTouch &&
        (!SpreadsFit(board, variant, 1, 0) || !SpreadsFit(board, variant, 0, 1)))
        return refuse(
            QCoreApplication::translate(
                "VariantGenerator",
                "Lodě se nesmějí dotýkat boky, a tak potřebují volná pole vedle sebe; na desce %1 × %2 "
                "na to není místo.")
                .arg(board.Width())
                .arg(board.Height()));

    // Loose fleets are laid at once by chance; the exhaustive search is for the tight ones.
    TRandomLayer random(board, variant, budget.RandomSteps);
    const bool laid = random.Run();
    proof.Steps = random.Steps;
    if (laid) {
        proof.Result = TFleetFit::Fits;
        proof.Witness = random.Result();
        return proof;
    }
    if (random.Impossible)
        return refuse(QCoreApplication::translate(
            "VariantGenerator", "Lodě se na desku nedají rozmístit, ať se položí jakkoli."));
    TExhaustive exhaustive(board, variant, budget.SearchSteps);
    const bool found = exhaustive.Run();
    proof.Steps += exhaustive.Steps;
    if (found) {
        proof.Result = TFleetFit::Fits;
        proof.Witness = exhaustive.Result(variant);
        return proof;
    }
    if (!exhaustive.OutOfSteps)
        return refuse(QCoreApplication::translate(
            "VariantGenerator", "Lodě se na desku nedají rozmístit, ať se položí jakkoli."));
    proof.Result = TFleetFit::TooTight;
    proof.Reason = QCoreApplication::translate("VariantGenerator", "Flotila je na tuto desku příliš těsná.");
    return proof;
}
