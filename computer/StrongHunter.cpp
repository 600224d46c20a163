// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "computer/Hunters.h"
#include "computer/Targeting.h"
#include "layouts/Generator.h"
#include "model/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The board as a bit set, cell col * 10 + row.
__extension__ typedef unsigned __int128 TBits;

TBits Bit(int col, int row) {
    return TBits(1) << (col * 10 + row);
}

// The cells of the rule's zone around a cell, the cell among them, clipped to the board.
TBits ZoneAround(const TZone& rule, int col, int row) {
    TBits zone = 0;
    for (int z = 0; z < rule.Count; ++z)
        if (CellOnBoard(col + rule.Offsets[z].Col, row + rule.Offsets[z].Row))
            zone |= Bit(col + rule.Offsets[z].Col, row + rule.Offsets[z].Row);
    return zone;
}

bool Has(TBits set, TBits part) {
    return (set & part) == part;
}

const TBits Board = (TBits(1) << 100) - 1;

int CellCount(TBits set) {
    return __builtin_popcountll(uint64_t(set)) + __builtin_popcountll(uint64_t(set >> 64));
}

// The cells c whose cell c + (dc, dr) is in the set, for offsets of up to 7 either way.
TBits Moved(TBits set, int dc, int dr) {
    if (dr <= -10 || dr >= 10) return 0;
    static const auto rowsInside = [] {
        std::array<TBits, 19> rows{};
        for (int d = -9; d <= 9; ++d)
            for (int col = 0; col < 10; ++col)
                for (int row = 0; row < 10; ++row)
                    if (row + d >= 0 && row + d < 10) rows[d + 9] |= Bit(col, row);
        return rows;
    }();
    const int delta = dc * 10 + dr;
    if (delta >= 128 || delta <= -128) return 0;
    const TBits moved = delta >= 0 ? set >> delta : set << -delta;
    return moved & rowsInside[dr + 9] & Board;
}

struct TPlacement {
    TBits Cells;        // the ship's cells
    TBits Zone;         // its cells and their zone: where no other ship may lie
    int8_t Anchor = -1; // the cell the generator draws for it (col * 10 + row), -1 off the board
    int8_t Turn = 0;    // quarter turns from the type's shape
};

// Every placement of every type on the empty board under a touch rule, built again only when a shape
// or the rule changes.
struct TPlacementTables {
    TShipShape Shapes[ShipTypeCount] = {};
    const TZoneOffset* ZoneOffsets = nullptr;
    int ZoneCount = -1;
    std::vector<TPlacement> ByType[ShipTypeCount];
    TShipShape Turned[ShipTypeCount][4] = {}; // each shape after 0 to 3 quarter turns
    int GeneratorTurns[ShipTypeCount] = {};
};

void BuildPlacements(const TZone& zone, const TShipShape& original, std::vector<TPlacement>& out) {
    out.clear();
    if (ShipCellCount(original) == 0) return;
    TShipShape shape = original;
    for (int o = 0; o < 4; ++o, RotateShape(shape))
        for (int col = -7; col <= 16; ++col)
            for (int row = -7; row <= 16; ++row) {
                TPlacement p{0, 0, int8_t(CellOnBoard(col, row) ? col * 10 + row : -1), int8_t(o)};
                const bool onBoard = ForEachShipCell(shape, col, row, [&](int c, int r) {
                    if (!CellOnBoard(c, r)) return false;
                    p.Cells |= Bit(c, r);
                    p.Zone |= ZoneAround(zone, c, r);
                    return true;
                });
                if (!onBoard) continue;
                p.Zone |= p.Cells;
                // A symmetric shape turned gives the same placements again: keep each once.
                bool seen = false;
                for (const TPlacement& q : out)
                    if (q.Cells == p.Cells) {
                        seen = true;
                        break;
                    }
                if (!seen) out.push_back(p);
            }
}

const TPlacementTables& Placements(const TZone& zone, const TShooterView& view) {
    static TPlacementTables tables;
    if (tables.ZoneCount != zone.Count || tables.ZoneOffsets != zone.Offsets ||
        std::memcmp(tables.Shapes, view.Shapes, sizeof(tables.Shapes)) != 0) {
        std::memcpy(tables.Shapes, view.Shapes, sizeof(tables.Shapes));
        tables.ZoneOffsets = zone.Offsets;
        tables.ZoneCount = zone.Count;
        for (int t = 0; t < ShipTypeCount; ++t) {
            BuildPlacements(zone, view.Shapes[t], tables.ByType[t]);
            tables.GeneratorTurns[t] = GeneratorTurnCount(view.Shapes[t].CellCount);
            tables.Turned[t][0] = view.Shapes[t];
            for (int o = 1; o < 4; ++o)
                RotateShape(tables.Turned[t][o] = tables.Turned[t][o - 1]);
        }
    }
    return tables;
}

// Where the generator may lay a ship: the anchors where each turn fits, and where any does. It draws
// the anchor evenly among the free cells where some turn fits, then takes the first turn that fits,
// starting from one drawn evenly; the taken cells (the ships laid before and their zones) are all it
// avoids.
struct TGeneratorFits {
    TBits ByTurn[4] = {};
    TBits Any = 0;
    int Turns = 0;
};

TGeneratorFits GeneratorFits(const TShipShape (&turned)[4], int turns, TBits taken) {
    TGeneratorFits fits;
    fits.Turns = turns;
    const TBits free = Board & ~taken;
    for (int o = 0; o < turns; ++o) {
        const TShipShape& shape = turned[o];
        TBits anchors = free;
        for (int i = 1; i <= shape.CellCount && i <= 7 && anchors != 0; ++i)
            anchors &= Moved(free, shape.ColOffset(i), shape.RowOffset(i));
        fits.ByTurn[o] = anchors;
        fits.Any |= anchors;
    }
    return fits;
}

double GeneratorChanceAt(const TGeneratorFits& fits, int anchor, int turn) {
    if (anchor < 0 || anchor >= 100 || turn < 0 || turn >= fits.Turns) return 0;
    if (((fits.ByTurn[turn] >> anchor) & 1) == 0) return 0;
    // The turns that do not fit just before this one in the order of trying hand their chance on to it.
    int handedOn = 0;
    while (handedOn < fits.Turns - 1 &&
           ((fits.ByTurn[(turn - handedOn - 1 + fits.Turns) % fits.Turns] >> anchor) & 1) == 0)
        ++handedOn;
    return (1.0 + handedOn) / fits.Turns / CellCount(fits.Any);
}

double GeneratorChance(const TPlacementTables& tables, int type, const TPlacement& p, TBits taken) {
    return GeneratorChanceAt(GeneratorFits(tables.Turned[type], tables.GeneratorTurns[type], taken), p.Anchor,
                             p.Turn);
}

int StrongStartCount = 33;
// In the search under the corner rule a cell's count is cut by this share for each miss expected
// while finishing the ship a hit there would find, for the cells counted at least NearBest of the
// best. Without contact a sinking uncovers the whole zone and the plain count did as well.
constexpr double FinishPenalty = 1.0;
constexpr double NearBest = 0.6;
// Sweeps are cheap beside a fresh start and move the ships about it, so each start is followed by many:
// enough that the samples forget how the start laid them and every agreeing fleet becomes equally
// likely, which the generator's weights take as given. Sixteen left the empty board's counts halfway.
constexpr int SweepsPerStart = 50;
constexpr int StartBudget = 5000;
// Steps handing the pending hits to another type, after each sweep while a ship is wounded.
constexpr int SwapsPerSweep = 2;
// In the search under the corner rule a miss beside a ship is wasted twice: its sinking would have
// uncovered the cell anyway. A cell's count is cut by this share of the samples where it is such a
// neighbour, so the search prefers cells that are a ship or water away from every ship.
constexpr double NeighbourPenalty = 0.5;
// In the search under the corner rule the best few cells are weighed again by the shot after them:
// each gains, for every answer it may get (water, a submarine sunk, a ship wounded), the samples
// agreeing with that answer that hold a ship on the best cell left. LookaheadWeight is that gain's
// share beside the cell's own count.
constexpr int LookaheadCells = 5;
constexpr double LookaheadWeight = 1.0;

// The remaining fleet laid out on the board in one way that agrees with the view. A start lays it
// afresh much as the generator lays a fleet; the sweeps then move one ship at a time, each move keeping
// every agreeing fleet equally likely, so the samples drift from how they were started.
class TFleetSampler {
  public:
    TFleetSampler(const TZone& zone, const TShooterView& view) : Tables(Placements(zone, view)) {
        for (int col = 0; col < 10; ++col)
            for (int row = 0; row < 10; ++row)
                if (view.KnownMap[col][row] == 0) Unknown |= Bit(col, row);
        for (const TCellPos h : view.Hits)
            Hits |= Bit(h.Col, h.Row);
        // A remaining ship lies on unknown cells and pending hits only, and not on hits alone: a ship
        // with every cell hit would have sunk.
        const TBits allowed = Unknown | Hits;
        for (int t = ShipTypeCount - 1; t >= 0; --t) {
            if (view.Remaining[t] <= 0) continue;
            for (const TPlacement& p : Tables.ByType[t])
                if (Has(allowed, p.Cells) && (p.Cells & Unknown) != 0) {
                    Candidates[t].push_back(p);
                    CanWound[t] = CanWound[t] || Has(p.Cells, Hits);
                }
            for (int k = 0; k < view.Remaining[t] && ShipCount < FleetShipCount; ++k)
                Types[ShipCount++] = t;
        }
        for (const TPlacedShip& ship : view.Sunk)
            AddSunk(ship);
    }

    // A fresh fleet by randomized backtracking: ships over the pending hits first, then the rest
    // biggest first as the generator lays them. False when the budget of tries ran out first.
    bool Start() {
        Budget = std::min(StartBudget, DecisionBudget);
        const int before = Budget;
        const bool found = Extend(0, 0, 0);
        DecisionBudget -= before - Budget;
        return found;
    }

    // One Gibbs sweep: each ship in turn moved to a placement drawn uniformly from those that agree
    // with the view and with where the other ships lie.
    void Sweep() {
        for (int k = 0; k < ShipCount; ++k) {
            TBits otherZone = 0, otherCells = 0;
            for (int j = 0; j < ShipCount; ++j)
                if (j != k) {
                    otherZone |= Placed[j].Zone;
                    otherCells |= Placed[j].Cells;
                }
            const int count = Gather(Types[k], otherZone, Hits & ~otherCells);
            // The ship's own placement is always among the options.
            Placed[k] = *Options[Random(count)];
        }
        if (Hits != 0)
            for (int i = 0; i < SwapsPerSweep; ++i)
                SwapWounded();
    }

    // Single-ship moves never change the type of the ship over the pending hits: it cannot leave them
    // while no other ship may take them, so each start would fix the type by how it was drawn. This
    // Metropolis step hands the hits to a ship of another type and lays the former wounded ship
    // anew, accepted so that every agreeing fleet stays equally likely.
    void SwapWounded() {
        int k = -1;
        for (int i = 0; i < ShipCount && k < 0; ++i)
            if (Has(Placed[i].Cells, Hits)) k = i;
        if (k < 0) return;
        // The ships that could take the hits: m of them for this step, mBack for the step back.
        int others[FleetShipCount], m = 0;
        for (int i = 0; i < ShipCount; ++i)
            if (CanWound[Types[i]] && Types[i] != Types[k]) others[m++] = i;
        if (m == 0) return;
        const int j = others[Random(m)];
        int mBack = 0;
        for (int i = 0; i < ShipCount; ++i)
            if (CanWound[Types[i]] && Types[i] != Types[j]) ++mBack;
        TBits zone = 0;
        for (int i = 0; i < ShipCount; ++i)
            if (i != k && i != j) zone |= Placed[i].Zone;
        // Ship j onto the hits, then ship k anywhere that is left; the step back draws the same way.
        const int onHits = Gather(Types[j], zone, Hits);
        if (onHits == 0) return;
        const TPlacement newJ = *Options[Random(onHits)];
        const int elsewhere = Gather(Types[k], zone | newJ.Zone, 0);
        if (elsewhere == 0) return;
        const TPlacement newK = *Options[Random(elsewhere)];
        const int onHitsBack = Gather(Types[k], zone, Hits);
        const int elsewhereBack = Gather(Types[j], zone | Placed[k].Zone, 0);
        const double ratio =
            double(m) * onHits * elsewhere / (double(mBack) * onHitsBack * double(elsewhereBack));
        if (ratio < 1 && Random(1 << 30) >= ratio * (1 << 30)) return;
        Placed[j] = newJ;
        Placed[k] = newK;
    }

    // Where the sampled fleet lies on unknown cells; with hits pending only the wounded ships count,
    // so the hunter finishes them first. A hit on another ship meanwhile would be merged into the
    // known cells when the first one sinks, and what it said would be lost.
    TBits CellsToCount() const {
        TBits cells = 0;
        for (int k = 0; k < ShipCount; ++k)
            if (Hits == 0 || (Placed[k].Cells & Hits) != 0) cells |= Placed[k].Cells;
        return cells & Unknown;
    }

    int Ships() const { return ShipCount; }

    // The cells of each ship of the current sample, for the finishing estimate.
    void AppendShips(std::vector<TBits>& out) const {
        for (int k = 0; k < ShipCount; ++k)
            out.push_back(Placed[k].Cells);
    }

    // The unknown cells beside the sampled ships, which their sinking would uncover for nothing.
    TBits ZoneOnly() const {
        TBits zone = 0, cells = 0;
        for (int k = 0; k < ShipCount; ++k) {
            zone |= Placed[k].Zone;
            cells |= Placed[k].Cells;
        }
        return zone & ~cells & Unknown;
    }

    // The log of how likely the generator lays the sampled ships together with the sunk ones, biggest
    // first as it does; of one type the sunk ships come first, then the sampled ones in the sample's
    // order. -inf means the generator never lays this fleet.
    double LogGeneratorOdds() const {
        TBits taken = 0;
        double odds = 0;
        const auto lay = [&](int type, const TPlacement& p) {
            const double chance = GeneratorChance(Tables, type, p, taken);
            odds += chance > 0 ? std::log(chance) : -INFINITY;
            taken |= p.Zone;
        };
        int k = 0;
        for (int t = ShipTypeCount - 1; t >= 0; --t) {
            for (int s = 0; s < SunkCount; ++s)
                if (SunkTypes[s] == t) lay(t, Sunk[s]);
            for (; k < ShipCount && Types[k] == t; ++k)
                lay(t, Placed[k]);
        }
        return odds;
    }

  private:
    // A sunk ship as the generator would have laid it. One that fits no placement of any type (a
    // damaged record from a peer) is left out.
    void AddSunk(const TPlacedShip& ship) {
        TBits cells = 0;
        if (!ForEachShipCellOnBoard(ship, [&](int col, int row) { cells |= Bit(col, row); })) return;
        if (cells == 0 || SunkCount == FleetShipCount) return;
        for (int t = 0; t < ShipTypeCount; ++t)
            for (const TPlacement& p : Tables.ByType[t])
                if (p.Cells == cells) {
                    Sunk[SunkCount] = p;
                    SunkTypes[SunkCount++] = t;
                    return;
                }
    }

    // Puts into Options the placements of the type clear of the zone and holding the needed cells.
    int Gather(int type, TBits zone, TBits need) {
        int count = 0;
        for (const TPlacement& p : Candidates[type])
            if ((p.Cells & zone) == 0 && Has(p.Cells, need)) Options[count++] = &p;
        return count;
    }

    // Lays the ships not in the placed set on a board where the placed ones take zone and cells.
    bool Extend(uint32_t placed, TBits zone, TBits cells) {
        const TBits open = Hits & ~cells;
        // A pending hit inside a laid ship's zone but not under it can no longer be covered.
        if ((open & zone) != 0) return false;
        if (placed + 1 == (1u << ShipCount)) return open == 0;
        const TBits hit = open & (~open + 1);
        const TPlacement* options[4 * 4 * 100];
        int slots[4 * 4 * 100];
        int count = 0;
        for (int k = 0; k < ShipCount; ++k) {
            // Every free slot offers itself for a hit, so each type is drawn in proportion to its ships
            // afloat, as it is in the fleets that agree with the view.
            if ((placed >> k) & 1) continue;
            for (const TPlacement& p : Candidates[Types[k]])
                if ((p.Cells & zone) == 0 && (open == 0 || (p.Cells & hit) != 0)) {
                    options[count] = &p;
                    slots[count++] = k;
                }
            // With every hit covered the ships go one by one; a hit may go to any type.
            if (open == 0) break;
        }
        while (count > 0 && Budget > 0) {
            --Budget;
            const int pick = Random(count);
            const TPlacement* p = options[pick];
            const int k = slots[pick];
            options[pick] = options[--count];
            slots[pick] = slots[count];
            Placed[k] = *p;
            if (Extend(placed | (1u << k), zone | p->Zone, cells | p->Cells)) return true;
        }
        return false;
    }

    const TPlacementTables& Tables;
    int Budget = 0;
    // Bounds the time of one decision: the backtracking has a long tail on crowded boards.
    int DecisionBudget = 20000;
    TBits Unknown = 0, Hits = 0;
    bool CanWound[ShipTypeCount] = {};
    std::vector<TPlacement> Candidates[ShipTypeCount];
    int Types[FleetShipCount] = {};
    int ShipCount = 0;
    TPlacement Placed[FleetShipCount] = {};
    TPlacement Sunk[FleetShipCount] = {};
    int SunkTypes[FleetShipCount] = {};
    int SunkCount = 0;
    std::array<const TPlacement*, 4 * 4 * 100> Options{};
};

void AddCells(TBits cells, double weight, double (&counts)[100]) {
    for (int half = 0; half < 2; ++half) {
        uint64_t bits = uint64_t(cells >> (64 * half));
        while (bits != 0) {
            counts[64 * half + __builtin_ctzll(bits)] += weight;
            bits &= bits - 1;
        }
    }
}

using TWeighed = std::vector<std::pair<TBits, double>>;

// The misses the hunter expects while finishing a ship that may lie in any of the weighed
// placements, all holding the hits, none equal to them, shooting the likeliest cell each time.
double FinishMisses(const TWeighed& ships, TBits hits) {
    if (ships.size() <= 1) return 0;
    TBits uni = 0;
    double total = 0;
    for (const auto& [cells, w] : ships) {
        uni |= cells;
        total += w;
    }
    uni &= ~hits;
    double bestWeight = -1;
    TBits shot = 0;
    for (int half = 0; half < 2; ++half) {
        uint64_t bits = uint64_t(uni >> (64 * half));
        while (bits != 0) {
            const TBits u = TBits(1) << (64 * half + __builtin_ctzll(bits));
            bits &= bits - 1;
            double w = 0;
            for (const auto& [cells, weight] : ships)
                if ((cells & u) != 0) w += weight;
            if (w > bestWeight) {
                bestWeight = w;
                shot = u;
            }
        }
    }
    TWeighed hit, miss;
    double goOn = 0;
    for (const auto& entry : ships)
        if ((entry.first & shot) == 0)
            miss.push_back(entry);
        else if (entry.first != (hits | shot)) {
            hit.push_back(entry);
            goOn += entry.second;
        }
    double misses = 0;
    if (!miss.empty()) misses += (total - bestWeight) / total * (1 + FinishMisses(miss, hits));
    if (!hit.empty()) misses += goOn / total * FinishMisses(hit, hits | shot);
    return misses;
}

// A hit on a ship that may lie in many ways costs misses before it sinks, so among the cells counted
// nearly as often as the best, the search prefers those whose ships are quick to finish. ships holds
// perSample placements for every sampled fleet, weights the fleets' weights.
void PenalizeHardFinishes(const TShooterView& view, const std::vector<TBits>& ships, size_t perSample,
                          const std::vector<double>& weights, double (&counts)[100]) {
    double top = 0;
    for (int c = 0; c < 100; ++c)
        if (view.KnownMap[c / 10][c % 10] == 0) top = std::max(top, counts[c]);
    for (int c = 0; c < 100; ++c) {
        if (view.KnownMap[c / 10][c % 10] != 0 || counts[c] == 0 || counts[c] < NearBest * top) continue;
        const TBits bit = TBits(1) << c;
        // The placements of the ship over the cell, each with how many samples hold it; a ship of
        // one cell sinks at once and needs no finishing.
        TWeighed wounded;
        double woundedCount = 0;
        for (size_t i = 0; i < ships.size(); ++i) {
            const TBits cells = ships[i];
            if ((cells & bit) == 0 || cells == bit) continue;
            const double weight = weights[i / perSample];
            woundedCount += weight;
            auto same =
                std::find_if(wounded.begin(), wounded.end(), [&](const auto& e) { return e.first == cells; });
            if (same != wounded.end())
                same->second += weight;
            else
                wounded.push_back({cells, weight});
        }
        const double misses = woundedCount / counts[c] * FinishMisses(wounded, bit);
        counts[c] *= std::max(0.0, 1 - FinishPenalty * misses);
    }
}

// The most samples that hold a ship on any one of the allowed cells.
double MostOn(const double (&counts)[100], TBits allowed) {
    double most = 0;
    for (int c = 0; c < 100; ++c)
        if (((allowed >> c) & 1) != 0) most = std::max(most, counts[c]);
    return most;
}

// Greedy counting looks one shot ahead only: of two cells counted alike, the one whose answer leaves
// the surer next shot is the better. Only the best few cells by count are weighed; the rest drop out.
// ships holds perSample placements for every sampled fleet, weights the fleets' weights.
void AddNextShotValue(const TZone& zone, const TShooterView& view, const std::vector<TBits>& ships,
                      size_t perSample, const std::vector<double>& weights, const bool (&open)[100],
                      double (&counts)[100]) {
    if (perSample == 0) return;
    const size_t samples = ships.size() / perSample;
    TBits unknown = 0;
    int cands[100], n = 0;
    for (int c = 0; c < 100; ++c) {
        if (view.KnownMap[c / 10][c % 10] == 0) unknown |= TBits(1) << c;
        if (open[c]) cands[n++] = c;
    }
    const int best = std::min(n, LookaheadCells);
    std::partial_sort(cands, cands + best, cands + n, [&](int a, int b) { return counts[a] > counts[b]; });
    std::vector<TBits> fleets(samples);
    for (size_t i = 0; i < samples; ++i)
        for (size_t k = 0; k < perSample; ++k)
            fleets[i] |= ships[i * perSample + k];
    double value[LookaheadCells] = {};
    for (int j = 0; j < best; ++j) {
        const int c = cands[j];
        const TBits bit = TBits(1) << c;
        // The cells a sunk submarine's surroundings would uncover.
        const TBits beside = ZoneAround(zone, c / 10, c % 10) & ~bit;
        double water[100] = {}, sunk[100] = {}, wounded[100] = {};
        bool anyWater = false, anySunk = false, anyWounded = false;
        for (size_t i = 0; i < samples; ++i) {
            if ((fleets[i] & bit) == 0) {
                anyWater = true;
                AddCells(fleets[i] & unknown, weights[i], water);
                continue;
            }
            TBits ship = 0;
            for (size_t k = 0; k < perSample && ship == 0; ++k)
                if ((ships[i * perSample + k] & bit) != 0) ship = ships[i * perSample + k];
            if (ship == bit) {
                anySunk = true;
                AddCells(fleets[i] & unknown & ~bit, weights[i], sunk);
            } else {
                // Finishing: the next shot goes beside the hit, onto the wounded ship.
                anyWounded = true;
                AddCells(ship & beside, weights[i], wounded);
            }
        }
        if (anyWater) value[j] += MostOn(water, unknown & ~bit);
        if (anySunk) value[j] += MostOn(sunk, unknown & ~bit & ~beside);
        if (anyWounded) value[j] += MostOn(wounded, unknown & beside);
    }
    double weighed[100];
    std::fill(std::begin(weighed), std::end(weighed), -1e300);
    for (int j = 0; j < best; ++j)
        weighed[cands[j]] = counts[cands[j]] + LookaheadWeight * value[j];
    std::copy(std::begin(weighed), std::end(weighed), std::begin(counts));
}

// The sweeps leave every fleet that agrees with the view equally likely, but the generator does not lay
// fleets evenly: a ship goes to a cell drawn among those where it fits, so where it has few ways to lie
// each of them is likelier. Each sample counts by the generator's odds of laying it, scaled so the
// weights average one as the plain counts did. Samples the generator could not lay count for nothing.
std::vector<double> GeneratorWeights(const std::vector<double>& odds) {
    std::vector<double> weights(odds.size(), 1.0);
    const double top = odds.empty() ? -INFINITY : *std::max_element(odds.begin(), odds.end());
    if (!std::isfinite(top)) return weights;
    double sum = 0;
    for (size_t i = 0; i < odds.size(); ++i)
        sum += weights[i] = std::exp(odds[i] - top);
    for (double& w : weights)
        w *= double(weights.size()) / sum;
    return weights;
}

} // namespace

void GeneratorChances(const TShipShape& shape, const bool (&taken)[10][10], double (&chances)[10][10][4]) {
    TShipShape turned[4] = {shape};
    for (int o = 1; o < 4; ++o)
        RotateShape(turned[o] = turned[o - 1]);
    TBits takenBits = 0;
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row)
            if (taken[col][row]) takenBits |= Bit(col, row);
    const TGeneratorFits fits = GeneratorFits(turned, GeneratorTurnCount(shape.CellCount), takenBits);
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row)
            for (int o = 0; o < 4; ++o)
                chances[col][row][o] = GeneratorChanceAt(fits, col * 10 + row, o);
}

int StrongStarts() {
    return StrongStartCount;
}

void SetStrongStarts(int starts) {
    StrongStartCount = starts > 0 ? starts : 1;
}

TCellPos ChooseStrongShot(const TZone& zone, const TShooterView& view) {
    TFleetSampler sampler(zone, view);
    double counts[100] = {};
    int fleets = 0;
    const bool penalize = view.Hits.empty() && zone.CornersMayTouch();
    std::vector<TBits> ships, counted, besideShips;
    std::vector<double> odds;
    for (int start = 0; start < StrongStartCount; ++start) {
        if (!sampler.Start()) continue;
        ++fleets;
        for (int s = 0; s <= SweepsPerStart; ++s) {
            if (s > 0) sampler.Sweep();
            counted.push_back(sampler.CellsToCount());
            odds.push_back(sampler.LogGeneratorOdds());
            if (penalize) {
                sampler.AppendShips(ships);
                besideShips.push_back(sampler.ZoneOnly());
            }
        }
    }
    if (fleets == 0) return ChooseNormalShot(zone, view);

    const std::vector<double> weights = GeneratorWeights(odds);
    double neighbours[100] = {};
    for (size_t i = 0; i < counted.size(); ++i) {
        AddCells(counted[i], weights[i], counts);
        if (penalize) AddCells(besideShips[i], weights[i], neighbours);
    }

    // With hits pending only the cells in their zone: no other ship may lie there, so the shot cannot
    // wound a second ship while the first still floats.
    TBits reach = 0;
    for (const TCellPos h : view.Hits)
        reach |= ZoneAround(zone, h.Col, h.Row);

    // A cell no sample puts a ship on is never worth a shot.
    bool open[100] = {};
    for (int c = 0; c < 100; ++c)
        open[c] = counts[c] > 0 && view.KnownMap[c / 10][c % 10] == 0 &&
                  (view.Hits.empty() || ((reach >> c) & 1) != 0);
    if (penalize) {
        PenalizeHardFinishes(view, ships, size_t(sampler.Ships()), weights, counts);
        for (int c = 0; c < 100; ++c)
            counts[c] -= NeighbourPenalty * neighbours[c];
        AddNextShotValue(zone, view, ships, size_t(sampler.Ships()), weights, open, counts);
    }

    // The best counted open cell, ties drawn evenly.
    double best = 0;
    int ties = 0;
    TCellPos choice{0, 0};
    for (int c = 0; c < 100; ++c) {
        if (!open[c] || (ties > 0 && counts[c] < best)) continue;
        if (ties == 0 || counts[c] > best) {
            best = counts[c];
            ties = 0;
        }
        if (Random(++ties) == 0) choice = {uint8_t(c / 10), uint8_t(c % 10)};
    }
    if (ties == 0) return ChooseNormalShot(zone, view);
    return choice;
}
