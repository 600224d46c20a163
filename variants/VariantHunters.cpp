// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "variants/VariantHunters.h"

#include "model/Random.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using TCounts = std::array<std::array<int32_t, VariantMaxSide>, VariantMaxSide>; // [column][row]

TCellPos RandomUnknown(const TVariantShooterView& view) {
    std::vector<TCellPos> cells;
    for (int row = 0; row < view.Height; ++row)
        for (int col = 0; col < view.Width; ++col)
            if (view.IsUnknown(col, row)) cells.push_back({uint8_t(col), uint8_t(row)});
    if (cells.empty()) return {};
    return cells[size_t(Random(int(cells.size())))];
}

// The unknown cell of the highest count, a tie settled at random; false when every count is 0.
bool PickBest(const TVariantShooterView& view, const TCounts& counts, TCellPos& choice) {
    int32_t best = 0;
    int ties = 0;
    for (int row = 0; row < view.Height; ++row)
        for (int col = 0; col < view.Width; ++col) {
            if (!view.IsUnknown(col, row) || counts[col][row] < best || counts[col][row] == 0) continue;
            if (counts[col][row] > best) {
                best = counts[col][row];
                ties = 0;
            }
            // Each of the tied cells is kept with an equal chance.
            if (Random(++ties) == 0) choice = {uint8_t(col), uint8_t(row)};
        }
    return best > 0;
}

// Water for certain: missed and revealed cells, and the sunk ships with the rings their rule keeps
// free. Pending hits stay open: a ship afloat covers each.
TVariantCells BlockedByView(const TVariantBoard& board, const TVariantShooterView& view) {
    TVariantCells blocked;
    for (int col = 0; col < view.Width; ++col)
        for (int row = 0; row < view.Height; ++row)
            if (view.KnownMap[col][row] == TVariantKnown::Miss ||
                view.KnownMap[col][row] == TVariantKnown::Revealed ||
                view.KnownMap[col][row] == TVariantKnown::Sunk)
                blocked.Add(col, row);
    for (const TVariantShip& ship : view.Sunk)
        if (board.OnBoard(ship)) board.Lay(blocked, ship);
    return blocked;
}

TVariantCells HitCells(const TVariantShooterView& view) {
    TVariantCells hits;
    for (const TCellPos h : view.Hits)
        hits.Add(h.Col, h.Row);
    return hits;
}

bool Contains(const TVariantCells& whole, const TVariantCells& part) {
    for (int row = 0; row < VariantMaxSide; ++row)
        if ((part.Rows[row] & ~whole.Rows[row]) != 0) return false;
    return true;
}

// A ship afloat would have sunk if every cell of it were hit.
bool AllHit(const TVariantCells& cells, const TVariantCells& hits) {
    return Contains(hits, cells);
}

int KindAfloat(const TVariantShooterView& view, int kind) {
    return kind < int(view.Afloat.size()) ? view.Afloat[size_t(kind)] : 0;
}

template <class F> void ForEachCell(const TVariantCells& cells, int height, F f) {
    for (int row = 0; row < height; ++row)
        for (uint32_t bits = cells.Rows[row]; bits != 0; bits &= bits - 1)
            f(__builtin_ctz(bits), row);
}

// Votes of the single-ship placements through the anchor that hold every hit of the pattern.
void CountVotes(const TVariantBoard& board, const TVariantShooterView& view, const TVariantCells& blocked,
                const TVariantCells& pattern, TCellPos anchor, TCounts& votes) {
    const TVariantCells hits = HitCells(view);
    for (int kind = 0; kind < board.KindCount(); ++kind) {
        if (KindAfloat(view, kind) == 0) continue;
        for (int t = 0; t < board.TurnCount(kind); ++t) {
            const TVariantBoard::TTurn& turn = board.Turn(kind, t);
            // Each cell of the turn laid on the anchor gives each placement through it once.
            for (int r = 0; r < turn.Height; ++r)
                for (uint32_t bits = turn.Cells[r]; bits != 0; bits &= bits - 1) {
                    const TVariantShip ship{kind, t, anchor.Col - __builtin_ctz(bits), anchor.Row - r};
                    if (!board.Fits(blocked, ship)) continue;
                    const TVariantCells cells = board.CellsOf(ship);
                    if (!Contains(cells, pattern) || AllHit(cells, hits)) continue;
                    ForEachCell(cells, view.Height, [&](int col, int row) { ++votes[col][row]; });
                }
        }
    }
}

bool UnknownBesideHit(const TVariantShooterView& view, TCellPos& choice) {
    static const int steps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    std::vector<TCellPos> cells;
    for (const TCellPos h : view.Hits)
        for (const auto& step : steps) {
            const int col = h.Col + step[0], row = h.Row + step[1];
            const TCellPos cell{uint8_t(col), uint8_t(row)};
            if (view.IsUnknown(col, row) && std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
    if (cells.empty()) return false;
    choice = cells[size_t(Random(int(cells.size())))];
    return true;
}

// ---- Silný ----

struct TPlace {
    TVariantShip Ship;
    TVariantCells Cells;
};

class TFleetSampler {
  public:
    TFleetSampler(const TVariantBoard& board, const TVariantShooterView& view,
                  const TVariantStrongBudget& budget)
        : Board(board), View(view), Budget(budget), Base(BlockedByView(board, view)), Hits(HitCells(view)) {
        ByKind.resize(size_t(board.KindCount()));
        for (int kind = 0; kind < board.KindCount(); ++kind) {
            for (int n = 0; n < KindAfloat(view, kind); ++n)
                Fleet.push_back(kind);
            if (KindAfloat(view, kind) == 0) continue;
            for (int t = 0; t < board.TurnCount(kind); ++t)
                for (int row = 0; row < board.Height(); ++row)
                    for (int col = 0; col < board.Width(); ++col) {
                        const TVariantShip ship{kind, t, col, row};
                        if (!board.Fits(Base, ship)) continue;
                        TPlace place{ship, board.CellsOf(ship)};
                        if (AllHit(place.Cells, Hits)) continue;
                        ByKind[size_t(kind)].push_back(int(Places.size()));
                        Places.push_back(place);
                    }
        }
        // Biggest ships first: they are the hardest to fit once the small ones are down.
        std::stable_sort(Fleet.begin(), Fleet.end(),
                         [&](int a, int b) { return CellsOfKind(a) > CellsOfKind(b); });
        for (const TCellPos h : view.Hits) {
            std::vector<int> covering;
            for (size_t p = 0; p < Places.size(); ++p)
                if (Places[p].Cells.Has(h.Col, h.Row)) covering.push_back(int(p));
            Covering.push_back(std::move(covering));
        }
    }

    // Adds the occupied cells of every sampled state; false when no fleet agreeing with the view was found.
    bool Count(TCounts& counts) {
        int drawn = 0;
        std::vector<int> last;
        for (int f = 0; f < Budget.Fleets && Steps < Budget.Steps; ++f) {
            if (!DrawFleet()) continue;
            ++drawn;
            last = Chosen;
            AddState(counts);
        }
        // Moving one ship at a time drifts towards fleets the generator seldom lays, so the moves only
        // ever fill in when fresh fleets are rare: a crowded board, or many hits to cover.
        if (drawn == 0 || drawn * 4 >= Budget.Fleets) return drawn > 0;
        Chosen = last;
        const int moves = Budget.MovesPerFleet * (Budget.Fleets - drawn);
        for (int m = 0; m < moves && Steps < Budget.Steps; ++m) {
            MoveOne();
            AddState(counts);
        }
        return true;
    }

  private:
    int CellsOfKind(int kind) const {
        int cells = 0;
        for (const uint32_t row : Board.Turn(kind, 0).Cells)
            cells += __builtin_popcount(row);
        return cells;
    }

    bool Fits(const TVariantCells& blocked, const TPlace& place) {
        ++Steps;
        return !blocked.Intersects(place.Cells);
    }

    // One of the places that fits: a few random tries, then a draw among all that fit. For a hit any
    // kind still to lay may hold it, each place weighed by the ships of its kind left, as a kind of
    // three ships is three times as likely to lie there as a kind of one.
    int DrawPlace(const std::vector<int>& candidates, const TVariantCells& blocked, int kindWanted,
                  const std::vector<int>& left) {
        if (candidates.empty()) return -1;
        const int most = kindWanted < 0 ? *std::max_element(left.begin(), left.end()) : 1;
        if (most <= 0) return -1;
        auto weight = [&](int p) {
            const int kind = Places[size_t(p)].Ship.Kind;
            return kindWanted < 0 ? left[size_t(kind)] : kind == kindWanted ? 1 : 0;
        };
        for (int attempt = 0; attempt < 12; ++attempt) {
            const int p = candidates[size_t(Random(int(candidates.size())))];
            const int w = weight(p);
            if (w > 0 && Random(most) < w && Fits(blocked, Places[size_t(p)])) return p;
        }
        int chosen = -1, total = 0;
        for (const int p : candidates) {
            const int w = weight(p);
            if (w == 0 || !Fits(blocked, Places[size_t(p)])) continue;
            total += w;
            if (Random(total) < w) chosen = p;
        }
        return chosen;
    }

    bool DrawFleet() {
        Chosen.clear();
        TVariantCells blocked = Base, covered;
        std::vector<int> left(ByKind.size(), 0);
        for (const int kind : Fleet)
            ++left[size_t(kind)];
        // The hits first, each by a ship of a kind still to lay, in a random order of the hits.
        std::vector<size_t> order(View.Hits.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        for (size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[size_t(Random(int(i)))]);
        for (const size_t h : order) {
            if (covered.Has(View.Hits[h].Col, View.Hits[h].Row)) continue;
            const int p = DrawPlace(Covering[h], blocked, -1, left);
            if (p < 0) return false;
            Lay(p, blocked, covered);
            --left[size_t(Places[size_t(p)].Ship.Kind)];
        }
        for (const int kind : Fleet) {
            if (left[size_t(kind)] == 0) continue;
            const int p = DrawPlace(ByKind[size_t(kind)], blocked, kind, left);
            if (p < 0) return false;
            Lay(p, blocked, covered);
            --left[size_t(kind)];
        }
        return true;
    }

    void Lay(int p, TVariantCells& blocked, TVariantCells& covered) {
        Board.Lay(blocked, Places[size_t(p)].Ship);
        covered |= Places[size_t(p)].Cells;
        Chosen.push_back(p);
    }

    // Moves one ship to another place of its kind where it fits among the others, as long as every hit
    // stays covered; otherwise the fleet stays as it was.
    void MoveOne() {
        if (Chosen.empty()) return;
        const size_t i = size_t(Random(int(Chosen.size())));
        TVariantCells blocked = Base, covered;
        for (size_t j = 0; j < Chosen.size(); ++j)
            if (j != i) {
                Board.Lay(blocked, Places[size_t(Chosen[j])].Ship);
                covered |= Places[size_t(Chosen[j])].Cells;
            }
        const std::vector<int>& candidates = ByKind[size_t(Places[size_t(Chosen[i])].Ship.Kind)];
        const int p = candidates[size_t(Random(int(candidates.size())))];
        if (!Fits(blocked, Places[size_t(p)])) return;
        covered |= Places[size_t(p)].Cells;
        if (Contains(covered, Hits)) Chosen[i] = p;
    }

    void AddState(TCounts& counts) const {
        for (const int p : Chosen)
            ForEachCell(Places[size_t(p)].Cells, View.Height, [&](int col, int row) { ++counts[col][row]; });
    }

    const TVariantBoard& Board;
    const TVariantShooterView& View;
    TVariantStrongBudget Budget;
    TVariantCells Base, Hits;
    std::vector<TPlace> Places;
    std::vector<std::vector<int>> ByKind;   // place indices per kind
    std::vector<std::vector<int>> Covering; // place indices holding each hit
    std::vector<int> Fleet;                 // the kinds of the ships afloat, biggest first
    std::vector<int> Chosen;                // the current fleet's places
    int64_t Steps = 0;
};

} // namespace

TCellPos ChooseVariantWeakShot(const TVariantShooterView& view) {
    TCellPos choice;
    // Every shape is joined side to side, so the rest of a wounded ship lies beside its hits.
    if (UnknownBesideHit(view, choice)) return choice;
    return RandomUnknown(view);
}

TCellPos ChooseVariantNormalShot(const TVariantBoard& board, const TVariantShooterView& view) {
    if (view.Hits.empty()) return RandomUnknown(view);
    const TVariantCells blocked = BlockedByView(board, view);
    const TCellPos anchor = view.Hits.front();
    TCellPos choice;
    // With hits of two ships pending (side by side, or a person's shots in the computer's turn) no
    // single ship holds them all: then the newest hit alone.
    for (const bool anchorOnly : {false, true}) {
        TVariantCells pattern;
        if (anchorOnly)
            pattern.Add(anchor.Col, anchor.Row);
        else
            pattern = HitCells(view);
        TCounts votes{};
        CountVotes(board, view, blocked, pattern, anchor, votes);
        if (PickBest(view, votes, choice)) return choice;
    }
    if (UnknownBesideHit(view, choice)) return choice;
    return RandomUnknown(view);
}

TCellPos ChooseVariantStrongShot(const TVariantBoard& board, const TVariantShooterView& view,
                                 const TVariantStrongBudget& budget) {
    TFleetSampler sampler(board, view, budget);
    TCounts counts{};
    TCellPos choice;
    if (sampler.Count(counts) && PickBest(view, counts, choice)) return choice;
    return ChooseVariantNormalShot(board, view);
}

TCellPos ChooseVariantShot(TComputerLevel level, const TVariantBoard& board,
                           const TVariantShooterView& view) {
    switch (level) {
    case TComputerLevel::Weak:
        return ChooseVariantWeakShot(view);
    case TComputerLevel::Normal:
        return ChooseVariantNormalShot(board, view);
    case TComputerLevel::Strong:
        return ChooseVariantStrongShot(board, view);
    }
    return ChooseVariantNormalShot(board, view);
}
