// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board of any variant: ships of the variant's kinds laid in one of their turns, the cells they
// cover and the cells their contact rule keeps free, and the one check of a whole layout. Cells are
// bits, one row in a word, so that laying and testing a ship costs a few operations per row.
#include "variants/Variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// A ship laid on a variant's board: its kind (an index into TVariant::Kinds), its turn (an index into
// ShapeTurns of the kind's shape) and the top-left cell of that turn's bounding box. Values come from
// files and from people: nothing may use them before VariantLayoutProblem or TVariantBoard::Fits
// has checked them.
struct TVariantShip {
    int Kind = 0;
    int Turn = 0;
    int Col = 0;
    int Row = 0;
    friend bool operator==(const TVariantShip&, const TVariantShip&) = default;
};

struct TVariantLayout {
    std::vector<TVariantShip> Ships;
    friend bool operator==(const TVariantLayout&, const TVariantLayout&) = default;
};

// A set of cells of a board of up to 20 × 20: bit c of Rows[r] is the cell in column c, row r.
class TVariantCells {
  public:
    static bool Inside(int col, int row) {
        return col >= 0 && col < VariantMaxSide && row >= 0 && row < VariantMaxSide;
    }
    bool Has(int col, int row) const { return Inside(col, row) && (Rows[row] >> col & 1u); }
    void Add(int col, int row) {
        if (Inside(col, row)) Rows[row] |= 1u << col;
    }
    void Remove(int col, int row) {
        if (Inside(col, row)) Rows[row] &= ~(1u << col);
    }
    int Count() const;
    bool Intersects(const TVariantCells& other) const;
    TVariantCells& operator|=(const TVariantCells& other);
    friend bool operator==(const TVariantCells&, const TVariantCells&) = default;

    std::array<uint32_t, VariantMaxSide> Rows{};
};

// A variant's board under a contact rule, with every kind's turns prepared as row masks.
class TVariantBoard {
  public:
    struct TTurn {
        int Width = 0;
        int Height = 0;
        int FirstCol = 0; // column of the turn's first cell in its top row
        std::array<uint32_t, VariantMaxShapeCells> Cells{};
        // The cells and the ring the contact rule keeps free: row i is the board row Row - 1 + i, bit j
        // the column Col - 1 + j.
        std::array<uint32_t, VariantMaxShapeCells + 2> Zone{};
    };

    // A variant that cannot be a board (a side outside 5..20, a shape of no cell or cells outside
    // 0..8) gives a board with no kinds; Usable() tells.
    TVariantBoard(const TVariant& variant, TContactRule contact);
    bool Usable() const { return IsUsable; }
    int Width() const { return BoardWidth; }
    int Height() const { return BoardHeight; }
    TContactRule Contact() const { return Rule; }
    int KindCount() const { return int(Kinds.size()); }
    int TurnCount(int kind) const;
    const TTurn& Turn(int kind, int turn) const { return Kinds[kind][turn]; }
    // Whether the ship's indices are valid and its cells lie on the board.
    bool OnBoard(const TVariantShip& ship) const;
    // Whether the ship can be laid: on the board, and none of its cells in `blocked` (the cells and
    // contact zones of the ships laid so far, as Lay leaves them).
    bool Fits(const TVariantCells& blocked, const TVariantShip& ship) const;
    // Adds the ship's cells and the ring its contact rule keeps free (clipped to the board). The ship
    // must be on the board.
    void Lay(TVariantCells& blocked, const TVariantShip& ship) const;
    // The ship's cells, or none when it is not on the board.
    TVariantCells CellsOf(const TVariantShip& ship) const;
    uint32_t RowMask() const { return BoardWidth >= 32 ? ~0u : (1u << BoardWidth) - 1; }

  private:
    bool IsUsable = false;
    int BoardWidth = 0;
    int BoardHeight = 0;
    TContactRule Rule = TContactRule::NoContact;
    std::vector<std::vector<TTurn>> Kinds;
};

struct TVariantLayoutRules {
    // Kinds may have fewer ships than the fleet has: a layout saved before it was whole may still be
    // loaded and finished by hand. A game needs the whole fleet.
    bool PartialAllowed = false;
};

// What is wrong with the layout on the variant's board under the contact rule, in Czech as a clause
// to follow a colon (lower case, no full stop), or an empty text when nothing is. Checked in this
// order: the variant itself, each ship's kind and turn, no more ships of a kind than the fleet has,
// none missing (unless partial layouts are allowed; the kinds are named), each ship on the board, no
// cell of two ships, no contact the rule forbids (sides before corners). Ships are numbered from 1
// in the layout's order.
QString VariantLayoutProblem(const TVariant& variant, TContactRule contact, const TVariantLayout& layout,
                             TVariantLayoutRules rules = {});
