// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PlayerState.h"

TPlayerState::TPlayerState() {
    for (int t = 0; t < ShipTypeCount; ++t)
        Shapes[t] = StandardShape(t);
}

TPlayerState::~TPlayerState() {
    MergeHits();
    FreeKnownList();
}

void TPlayerState::AddKnown(TCellPos cell) {
    KnownList = new TCellNode{cell, KnownList};
}

void TPlayerState::AddHit(TCellPos cell) {
    HitList = new TCellNode{cell, HitList};
}

void TPlayerState::MergeHits() {
    if (!HitList) return;
    TCellNode* last = HitList;
    while (last->Next)
        last = last->Next;
    last->Next = KnownList;
    KnownList = HitList;
    HitList = nullptr;
}

void TPlayerState::FreeKnownList() {
    while (KnownList) {
        TCellNode* next = KnownList->Next;
        delete KnownList;
        KnownList = next;
    }
}

void TPlayerState::ClearCells() {
    for (auto& column : Cells)
        for (auto& cell : column)
            cell.ShipNumber = 0;
    for (auto& column : KnownMap)
        for (auto& known : column)
            known = 0;
}

void TPlayerState::ResetBattleState() {
    MergeHits();
    FreeKnownList();
    Wounded = false;
    SunkCount = 0;
    for (int t = 0; t < ShipTypeCount; ++t) {
        Remaining[t] = FleetCounts[t];
        Shapes[t] = StandardShape(t);
    }
}

void TPlayerState::TakeShips(const TPlacedShip (&slots)[11]) {
    for (int i = 1; i <= FleetShipCount; ++i) {
        Ships(i) = slots[i - 1];
        ForEachShipCellOnBoard(Ships(i), [&](int c, int r) { Cells[c][r].ShipNumber = int8_t(i); });
    }
}

int ListLength(const TCellNode* list) {
    int n = 0;
    for (; list; list = list->Next)
        ++n;
    return n;
}
