// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FleetRoom.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// A board of up to N * 64 cells as a bit set, cell col * height + row. The word operations are
// unrolled at compile time: no loop to count, which an instrumented build (the fuzzers) would trace.
template <int N> struct TBits {
    uint64_t W[N] = {};

    template <class F> static constexpr void Each(F&& fn) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (fn(I), ...);
        }
        (std::make_index_sequence<N>());
    }
    void Set(int i) { W[size_t(i >> 6)] |= uint64_t(1) << (i & 63); }
    bool Any() const {
        uint64_t any = 0;
        Each([&](size_t i) { any |= W[i]; });
        return any != 0;
    }
    int Count() const {
        int n = 0;
        Each([&](size_t i) { n += __builtin_popcountll(W[i]); });
        return n;
    }
    bool Intersects(const TBits& o) const {
        uint64_t common = 0;
        Each([&](size_t i) { common |= W[i] & o.W[i]; });
        return common != 0;
    }
    bool Within(const TBits& o) const {
        uint64_t outside = 0;
        Each([&](size_t i) { outside |= W[i] & ~o.W[i]; });
        return outside == 0;
    }
    TBits operator&(const TBits& o) const {
        TBits r;
        Each([&](size_t i) { r.W[i] = W[i] & o.W[i]; });
        return r;
    }
    TBits operator|(const TBits& o) const {
        TBits r;
        Each([&](size_t i) { r.W[i] = W[i] | o.W[i]; });
        return r;
    }
    TBits& operator|=(const TBits& o) {
        Each([&](size_t i) { W[i] |= o.W[i]; });
        return *this;
    }
    TBits Without(const TBits& o) const {
        TBits r;
        Each([&](size_t i) { r.W[i] = W[i] & ~o.W[i]; });
        return r;
    }
    template <class F> void ForEach(F&& fn) const {
        for (int i = 0; i < N; ++i)
            for (uint64_t w = W[i]; w != 0; w &= w - 1)
                fn(i * 64 + __builtin_ctzll(w));
    }
};

template <int N> struct TPlace {
    TBits<N> Cells;
    TBits<N> Zone; // the cells and those the contact rule keeps from other ships
    int Kind = 0;
};

} // namespace

class TFleetRoom::TImpl {
  public:
    virtual ~TImpl() = default;
    virtual TRoom Check(const TRoomAnswers& answers, int budget, TRoomHint* hint) const = 0;
    int Width = 0, Height = 0;
};

namespace {

template <int N> class TGeometry final : public TFleetRoom::TImpl {
  public:
    TGeometry(int width, int height, const std::vector<TRoomKind>& kinds, TContactRule contact)
        : Contact(contact) {
        Width = width;
        Height = height;
        for (int k = 0; k < int(kinds.size()); ++k) {
            KindCells.push_back(kinds[size_t(k)].Turns.empty() ? 0 : int(kinds[size_t(k)].Turns[0].size()));
            // A symmetric shape may list one turn twice: each placement is kept once.
            std::vector<std::vector<TCellPos>> turns;
            for (std::vector<TCellPos> turn : kinds[size_t(k)].Turns) {
                std::sort(turn.begin(), turn.end(),
                          [](TCellPos a, TCellPos b) { return a.AsWord() < b.AsWord(); });
                if (std::find(turns.begin(), turns.end(), turn) == turns.end()) turns.push_back(turn);
            }
            for (const std::vector<TCellPos>& turn : turns) {
                int w = 0, h = 0;
                for (TCellPos c : turn) {
                    w = std::max(w, c.Col + 1);
                    h = std::max(h, c.Row + 1);
                }
                for (int col = 0; col + w <= width; ++col)
                    for (int row = 0; row + h <= height; ++row) {
                        TPlace<N> p;
                        p.Kind = k;
                        for (TCellPos c : turn) {
                            p.Cells.Set(Index(col + c.Col, row + c.Row));
                            p.Zone |= ZoneAround(col + c.Col, row + c.Row);
                        }
                        Places.push_back(p);
                    }
            }
            KindEnd.push_back(Places.size());
        }
    }

    TRoom Check(const TRoomAnswers& answers, int budget, TRoomHint* hint) const override;

    int Index(int col, int row) const { return col * Height + row; }
    size_t KindBegin(int k) const { return k == 0 ? 0 : KindEnd[size_t(k - 1)]; }

    // The cell and the cells no other ship may take beside it under the rule.
    TBits<N> ZoneAround(int col, int row) const {
        TBits<N> zone;
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const bool corner = dc != 0 && dr != 0, side = (dc != 0) != (dr != 0);
                if (corner && Contact != TContactRule::NoContact) continue;
                if (side && Contact == TContactRule::SidesMayTouch) continue;
                const int c = col + dc, r = row + dr;
                if (c >= 0 && r >= 0 && c < Width && r < Height) zone.Set(Index(c, r));
            }
        return zone;
    }

    TContactRule Contact;
    std::vector<int> KindCells;
    std::vector<TPlace<N>> Places; // by kind
    std::vector<size_t> KindEnd;
};

// One search over the candidates of one check. Nodes place one ship each: while hits are open, one
// of the ships that can cover the hit with the fewest such ships; then a ship of the kind with the
// fewest places left, or, once fewer cells are to spare than the smallest ship has, the ships over
// the first cell still reachable and then water there. A placement whose branch failed is barred
// below that node, so no set of places is tried twice in another order. Every node checks that each
// kind still has cells enough for its ships, that every open hit can still be covered, and that the
// cells left can hold the fleet left.
template <int N> class TSearch {
  public:
    TSearch(const TGeometry<N>& g, std::vector<int> candidates, std::vector<char> hinted,
            std::vector<int> left, int ships, int budget)
        : G(g), Cand(std::move(candidates)), Hinted(std::move(hinted)), Left(std::move(left)), Budget(budget),
          Barred(Cand.size(), 0), Counter(size_t(g.Width * g.Height), 0),
          Levels(size_t(ships + g.Width * g.Height) + 1), Reach(Left.size()) {}

    bool Solve(size_t depth, const std::vector<int>& alive, const TBits<N>& zone, const TBits<N>& openHits,
               int shipsLeft, int cellsLeft) {
        if (shipsLeft == 0) return !openHits.Any();
        if (!Step()) return false;
        TLevel& level = Levels[depth];
        std::vector<int>& next = level.Next;
        next.clear();
        const size_t kinds = Left.size();
        std::array<int, 32> smallCount{};
        std::vector<int> bigCount;
        int* count =
            kinds <= smallCount.size() ? smallCount.data() : (bigCount.resize(kinds), bigCount.data());
        std::vector<TBits<N>>& reach = Reach;
        std::fill(reach.begin(), reach.end(), TBits<N>{});
        for (int i : alive) {
            if (Barred[size_t(i)]) continue;
            const TPlace<N>& p = Place(i);
            if (Left[size_t(p.Kind)] == 0 || p.Cells.Intersects(zone)) continue;
            // A hit beside the ship but not under it could no longer be covered.
            if (!(p.Zone & openHits).Within(p.Cells)) continue;
            next.push_back(i);
            ++count[p.Kind];
            reach[size_t(p.Kind)] |= p.Cells;
        }
        TBits<N> all;
        for (size_t k = 0; k < kinds; ++k) {
            if (Left[k] == 0) continue;
            if (reach[k].Count() < Left[k] * G.KindCells[k]) return false;
            all |= reach[k];
        }
        if (!openHits.Within(all)) return false;
        if (all.Without(openHits).Count() < cellsLeft - openHits.Count()) return false;

        std::vector<int>& options = level.Options;
        options.clear();
        std::optional<TBits<N>> emptyCell; // deciding a cell: after its ships, water there
        if (openHits.Any()) {
            openHits.ForEach([&](int cell) { Counter[size_t(cell)] = 0; });
            for (int i : next)
                (Place(i).Cells & openHits).ForEach([&](int cell) { ++Counter[size_t(cell)]; });
            int best = -1;
            openHits.ForEach([&](int cell) {
                if (best < 0 || Counter[size_t(cell)] < Counter[size_t(best)]) best = cell;
            });
            TBits<N> hit;
            hit.Set(best);
            for (int i : next)
                if (Place(i).Cells.Intersects(hit)) options.push_back(i);
            // The fleet found last first, then the ships that cover more of the open hits.
            std::stable_sort(options.begin(), options.end(), [&](int a, int b) {
                if (Hinted[size_t(a)] != Hinted[size_t(b)]) return Hinted[size_t(a)] > Hinted[size_t(b)];
                return (Place(a).Cells & openHits).Count() > (Place(b).Cells & openHits).Count();
            });
        } else {
            int kind = -1, smallest = 0;
            for (size_t k = 0; k < kinds; ++k) {
                if (Left[k] == 0) continue;
                if (kind < 0 || count[k] < count[kind] ||
                    (count[k] == count[kind] && G.KindCells[k] > G.KindCells[size_t(kind)]))
                    kind = int(k);
                if (smallest == 0 || G.KindCells[k] < smallest) smallest = G.KindCells[k];
            }
            // With fewer cells to spare than the smallest ship has, nearly every cell is some ship's:
            // the first cell a ship can still reach is decided instead, a ship's or water.
            if (all.Count() - cellsLeft < smallest) {
                int cell = -1;
                all.ForEach([&](int c) {
                    if (cell < 0) cell = c;
                });
                TBits<N> first;
                first.Set(cell);
                for (int i : next)
                    if (Place(i).Cells.Intersects(first)) options.push_back(i);
                std::stable_partition(options.begin(), options.end(),
                                      [&](int i) { return Hinted[size_t(i)]; });
                emptyCell = first;
            } else {
                for (int i : next)
                    if (Place(i).Kind == kind) options.push_back(i);
                std::stable_partition(options.begin(), options.end(),
                                      [&](int i) { return Hinted[size_t(i)]; });
            }
        }

        std::vector<int>& barredHere = level.Barred;
        barredHere.clear();
        bool found = false;
        for (int i : options) {
            const TPlace<N>& p = Place(i);
            --Left[size_t(p.Kind)];
            found = Solve(depth + 1, next, zone | p.Zone, openHits.Without(p.Cells), shipsLeft - 1,
                          cellsLeft - G.KindCells[size_t(p.Kind)]);
            ++Left[size_t(p.Kind)];
            if (found) {
                Solution.push_back(Cand[size_t(i)]);
                break;
            }
            if (Exhausted) break;
            Barred[size_t(i)] = 1;
            barredHere.push_back(i);
        }
        if (!found && !Exhausted && emptyCell)
            found = Solve(depth + 1, next, zone | *emptyCell, openHits, shipsLeft, cellsLeft);
        for (int i : barredHere)
            Barred[size_t(i)] = 0;
        return found;
    }

    bool Exhausted = false;
    std::vector<int> Solution; // global placement indices of the fleet found

  private:
    const TPlace<N>& Place(int i) const { return G.Places[size_t(Cand[size_t(i)])]; }
    bool Step() {
        if (Budget-- > 0) return true;
        Exhausted = true;
        return false;
    }

    const TGeometry<N>& G;
    std::vector<int> Cand; // local index -> global placement
    std::vector<char> Hinted;
    std::vector<int> Left;
    int Budget;
    std::vector<char> Barred;
    std::vector<int> Counter;
    // Per depth (a ship laid or a cell left as water): the places still open there, those tried, and
    // those that failed, kept as members so that a node allocates nothing once the search is warm.
    struct TLevel {
        std::vector<int> Next, Options, Barred;
    };
    std::vector<TLevel> Levels;
    std::vector<TBits<N>> Reach; // per kind, the cells its open places cover (one node at a time)
};

template <int N> TRoom TGeometry<N>::Check(const TRoomAnswers& answers, int budget, TRoomHint* hint) const {
    TBits<N> unknown, hits;
    for (int col = 0; col < Width; ++col)
        for (int row = 0; row < Height; ++row) {
            if (answers.Known[col][row] == anUnknown) unknown.Set(Index(col, row));
            if (answers.Known[col][row] == anHit) hits.Set(Index(col, row));
        }
    // The sunk ships keep apart from each other, and nothing afloat may lie beside them.
    TBits<N> sunkZone;
    std::vector<TBits<N>> sunkCells, sunkZones;
    for (const std::vector<TCellPos>& ship : answers.SunkShips) {
        TBits<N> cells, zone;
        for (TCellPos cell : ship)
            if (cell.Col < Width && cell.Row < Height) {
                cells.Set(Index(cell.Col, cell.Row));
                zone |= ZoneAround(cell.Col, cell.Row);
            }
        for (size_t j = 0; j < sunkCells.size(); ++j)
            if (zone.Intersects(sunkCells[j]) || sunkZones[j].Intersects(cells)) return TRoom::NoRoom;
        sunkCells.push_back(cells);
        sunkZones.push_back(zone);
        sunkZone |= zone;
    }
    if (hits.Intersects(sunkZone)) return TRoom::NoRoom;

    const int kinds = int(KindCells.size());
    std::vector<int> left(size_t(kinds), 0);
    int cellsAfloat = 0, shipsAfloat = 0;
    for (int k = 0; k < int(answers.Afloat.size()); ++k) {
        if (answers.Afloat[size_t(k)] <= 0) continue;
        if (k >= kinds) return TRoom::NoRoom; // a ship of no kind the board knows
        left[size_t(k)] = answers.Afloat[size_t(k)];
        cellsAfloat += left[size_t(k)] * KindCells[size_t(k)];
        shipsAfloat += left[size_t(k)];
    }
    // Counting first: it settles most lies at once.
    const TBits<N> free = unknown.Without(sunkZone);
    const int hitCount = hits.Count(), freeCount = free.Count();
    if (shipsAfloat == 0) return hitCount == 0 ? TRoom::Fits : TRoom::NoRoom;
    if (hitCount + shipsAfloat > cellsAfloat || cellsAfloat - hitCount > freeCount) return TRoom::NoRoom;

    const TBits<N> allowed = free | hits;
    auto candidate = [&](const TPlace<N>& p) {
        return left[size_t(p.Kind)] > 0 && p.Cells.Within(allowed) && p.Cells.Intersects(free) &&
               (p.Zone & hits).Within(p.Cells);
    };
    // The fleet found last may still agree with every answer: then nothing need be searched.
    std::vector<char> inHint;
    if (hint && !hint->Places.empty()) {
        inHint.assign(Places.size(), 0);
        std::vector<int> placed(size_t(kinds), 0);
        TBits<N> covered, zone;
        bool agrees = true;
        for (int i : hint->Places) {
            if (i < 0 || size_t(i) >= Places.size()) {
                agrees = false;
                continue;
            }
            const TPlace<N>& p = Places[size_t(i)];
            inHint[size_t(i)] = 1;
            if (!candidate(p) || p.Cells.Intersects(zone)) {
                agrees = false;
                continue;
            }
            ++placed[size_t(p.Kind)];
            covered |= p.Cells;
            zone |= p.Zone;
        }
        if (agrees && placed == left && hits.Within(covered)) return TRoom::Fits;
    }

    std::vector<int> candidates;
    std::vector<char> hinted;
    for (int k = 0; k < kinds; ++k) {
        if (left[size_t(k)] == 0) continue;
        for (size_t i = KindBegin(k); i < KindEnd[size_t(k)]; ++i)
            if (candidate(Places[i])) {
                candidates.push_back(int(i));
                hinted.push_back(inHint.empty() ? 0 : inHint[i]);
            }
    }

    std::vector<int> alive(candidates.size());
    for (size_t j = 0; j < alive.size(); ++j)
        alive[j] = int(j);
    TSearch<N> search(*this, std::move(candidates), std::move(hinted), left, shipsAfloat, budget);
    if (search.Solve(0, alive, TBits<N>{}, hits, shipsAfloat, cellsAfloat)) {
        if (hint) hint->Places = search.Solution;
        return TRoom::Fits;
    }
    return search.Exhausted ? TRoom::NotProven : TRoom::NoRoom;
}

std::unique_ptr<TFleetRoom::TImpl> MakeGeometry(int width, int height, const std::vector<TRoomKind>& kinds,
                                                TContactRule contact) {
    width = std::clamp(width, 1, RoomMaxSide);
    height = std::clamp(height, 1, RoomMaxSide);
    if (width * height <= 128) return std::make_unique<TGeometry<2>>(width, height, kinds, contact);
    return std::make_unique<TGeometry<(RoomMaxSide * RoomMaxSide + 63) / 64>>(width, height, kinds, contact);
}

// The classic types' turns, each measured from its bounding box.
std::vector<TRoomKind> ClassicKinds() {
    std::vector<TRoomKind> kinds(ShipTypeCount);
    for (int t = 0; t < ShipTypeCount; ++t) {
        TShipShape shape = StandardShape(t);
        for (int turn = 0; turn < 4; ++turn, RotateShape(shape)) {
            std::vector<std::pair<int, int>> cells;
            ForEachShipCell(shape, 0, 0, [&](int c, int r) { cells.push_back({c, r}); });
            int minCol = 0, minRow = 0;
            for (auto [c, r] : cells) {
                minCol = std::min(minCol, c);
                minRow = std::min(minRow, r);
            }
            std::vector<TCellPos> offsets;
            for (auto [c, r] : cells)
                offsets.push_back({uint8_t(c - minCol), uint8_t(r - minRow)});
            kinds[size_t(t)].Turns.push_back(offsets);
        }
    }
    return kinds;
}

} // namespace

TFleetRoom::TFleetRoom(int width, int height, const std::vector<TRoomKind>& kinds, TContactRule contact)
    : Impl(MakeGeometry(width, height, kinds, contact)) {}
TFleetRoom::~TFleetRoom() = default;
TFleetRoom::TFleetRoom(TFleetRoom&&) noexcept = default;
TFleetRoom& TFleetRoom::operator=(TFleetRoom&&) noexcept = default;

TRoom TFleetRoom::Check(const TRoomAnswers& answers, int budget, TRoomHint* hint) const {
    return Impl->Check(answers, budget, hint);
}

int TFleetRoom::Width() const {
    return Impl->Width;
}

int TFleetRoom::Height() const {
    return Impl->Height;
}

TRoom FleetRoom(const int8_t (&board)[10][10], const std::vector<std::vector<TCellPos>>& sunkShips,
                const int (&afloat)[ShipTypeCount], bool cornersAllowed, int budget, TRoomHint* hint) {
    static const TFleetRoom rooms[2] = {TFleetRoom(10, 10, ClassicKinds(), TContactRule::NoContact),
                                        TFleetRoom(10, 10, ClassicKinds(), TContactRule::CornersMayTouch)};
    TRoomAnswers answers;
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row)
            answers.Known[col][row] = board[col][row];
    answers.SunkShips = sunkShips;
    answers.Afloat.assign(afloat, afloat + ShipTypeCount);
    return rooms[cornersAllowed ? 1 : 0].Check(answers, budget, hint);
}
