// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FleetRoom.h"

#include <array>
#include <cstddef>

namespace {

// The board as a bit set, cell col * 10 + row.
__extension__ typedef unsigned __int128 TBits;

TBits Bit(int col, int row) {
    return TBits(1) << (col * 10 + row);
}

int CellCount(TBits set) {
    return __builtin_popcountll(uint64_t(set)) + __builtin_popcountll(uint64_t(set >> 64));
}

// The cell and the cells no other ship may take beside it under the rule.
TBits ZoneAround(int col, int row, bool cornersAllowed) {
    TBits zone = 0;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if (!(cornersAllowed && dc != 0 && dr != 0) && CellOnBoard(col + dc, row + dr))
                zone |= Bit(col + dc, row + dr);
    return zone;
}

struct TPlace {
    TBits Cells;
    TBits Zone; // the cells and their zone
};

using TPlaceTable = std::array<std::vector<TPlace>, ShipTypeCount>;

TPlaceTable BuildPlaces(bool cornersAllowed) {
    TPlaceTable table;
    for (int t = 0; t < ShipTypeCount; ++t) {
        TShipShape shape = StandardShape(t);
        for (int turn = 0; turn < 4; ++turn, RotateShape(shape))
            for (int col = 0; col < 10; ++col)
                for (int row = 0; row < 10; ++row) {
                    TPlace p{0, 0};
                    const bool onBoard = ForEachShipCell(shape, col, row, [&](int c, int r) {
                        if (!CellOnBoard(c, r)) return false;
                        p.Cells |= Bit(c, r);
                        p.Zone |= ZoneAround(c, r, cornersAllowed);
                        return true;
                    });
                    if (!onBoard) continue;
                    // A symmetric shape turned gives the same placements again: keep each once.
                    bool seen = false;
                    for (const TPlace& q : table[t])
                        seen = seen || q.Cells == p.Cells;
                    if (!seen) table[t].push_back(p);
                }
    }
    return table;
}

const TPlaceTable& Places(bool cornersAllowed) {
    static const TPlaceTable tables[2] = {BuildPlaces(false), BuildPlaces(true)};
    return tables[cornersAllowed ? 1 : 0];
}

class TSearch {
  public:
    TSearch(TBits unknown, TBits hits, TBits sunkZone, const TPlaceTable& places, int budget)
        : Unknown(unknown & ~sunkZone), Budget(budget) {
        const TBits allowed = (unknown | hits) & ~sunkZone;
        for (int t = 0; t < ShipTypeCount; ++t)
            for (const TPlace& p : places[t])
                if ((p.Cells & ~allowed) == 0 && (p.Cells & unknown & ~sunkZone) != 0)
                    Candidates[t].push_back(&p);
    }

    // Ships over the pending hits first, the lowest open hit each time, then the rest.
    bool Cover(TBits openHits, TBits zone, int (&left)[ShipTypeCount]) {
        if (openHits == 0) return Lay(zone, left, ShipTypeCount - 1, 0);
        if (!Step()) return false;
        const TBits hit = openHits & (~openHits + 1);
        for (int t = ShipTypeCount - 1; t >= 0; --t) {
            if (left[t] <= 0) continue;
            for (const TPlace* p : Candidates[t]) {
                // A hit beside the ship but not under it could no longer be covered.
                if ((p->Cells & hit) == 0 || (p->Cells & zone) != 0 || (p->Zone & openHits & ~p->Cells) != 0)
                    continue;
                --left[t];
                const bool found = Cover(openHits & ~p->Cells, zone | p->Zone, left);
                ++left[t];
                if (found) return true;
                if (Exhausted) return false;
            }
        }
        return false;
    }

    bool Exhausted = false;

  private:
    bool Step() {
        if (Budget-- > 0) return true;
        Exhausted = true;
        return false;
    }

    // The ships left, biggest first; of one type in the order of the table, so that no set of places
    // is tried twice in another order.
    bool Lay(TBits zone, int (&left)[ShipTypeCount], int type, std::size_t from) {
        while (type >= 0 && left[type] <= 0) {
            --type;
            from = 0;
        }
        if (type < 0) return true;
        if (!Step()) return false;
        int cellsLeft = 0;
        for (int t = 0; t <= type; ++t)
            cellsLeft += left[t] * StandardShape(t).CellCount;
        if (CellCount(Unknown & ~zone) < cellsLeft) return false;
        const std::vector<const TPlace*>& options = Candidates[type];
        for (std::size_t i = from; i < options.size(); ++i) {
            if ((options[i]->Cells & zone) != 0) continue;
            --left[type];
            const bool found = Lay(zone | options[i]->Zone, left, type, i + 1);
            ++left[type];
            if (found) return true;
            if (Exhausted) return false;
        }
        return false;
    }

    TBits Unknown;
    int Budget;
    std::vector<const TPlace*> Candidates[ShipTypeCount];
};

} // namespace

TRoom FleetRoom(const int8_t (&board)[10][10], const std::vector<std::vector<TCellPos>>& sunkShips,
                const int (&afloat)[ShipTypeCount], bool cornersAllowed, int budget) {
    TBits unknown = 0, hits = 0;
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row) {
            if (board[col][row] == anUnknown) unknown |= Bit(col, row);
            if (board[col][row] == anHit) hits |= Bit(col, row);
        }
    // The sunk ships keep apart from each other, and nothing afloat may lie beside them.
    TBits sunkZone = 0;
    std::vector<TBits> sunkCells, sunkZones;
    for (const std::vector<TCellPos>& ship : sunkShips) {
        TBits cells = 0, zone = 0;
        for (TCellPos cell : ship)
            if (CellOnBoard(cell.Col, cell.Row)) {
                cells |= Bit(cell.Col, cell.Row);
                zone |= ZoneAround(cell.Col, cell.Row, cornersAllowed);
            }
        for (std::size_t j = 0; j < sunkCells.size(); ++j)
            if ((zone & sunkCells[j]) != 0 || (sunkZones[j] & cells) != 0) return TRoom::NoRoom;
        sunkCells.push_back(cells);
        sunkZones.push_back(zone);
        sunkZone |= zone;
    }
    if ((hits & sunkZone) != 0) return TRoom::NoRoom;

    int left[ShipTypeCount];
    int cellsAfloat = 0, shipsAfloat = 0;
    for (int t = 0; t < ShipTypeCount; ++t) {
        left[t] = afloat[t] > 0 ? afloat[t] : 0;
        cellsAfloat += left[t] * StandardShape(t).CellCount;
        shipsAfloat += left[t];
    }
    // Counting first: it settles most lies at once.
    const int hitCount = CellCount(hits), freeCount = CellCount(unknown & ~sunkZone);
    if (shipsAfloat == 0) return hitCount == 0 ? TRoom::Fits : TRoom::NoRoom;
    if (hitCount + shipsAfloat > cellsAfloat || cellsAfloat - hitCount > freeCount) return TRoom::NoRoom;

    TSearch search(unknown, hits, sunkZone, Places(cornersAllowed), budget);
    if (search.Cover(hits, 0, left)) return TRoom::Fits;
    return search.Exhausted ? TRoom::NotProven : TRoom::NoRoom;
}
