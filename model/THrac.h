// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/PlayerState.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class THlavni;
class TImage;

// The player record: the widget-free state plus the side's controls and its 100 cell buttons.
class THrac : public TPlayerState {
  public:
    QString Name;
    THrac* Opponent = nullptr;
    TImage* Board = nullptr;
    ListNode<QPushButton*>* CellButtons = nullptr; // every cell button of the current game; owned here
    QLabel* NameLabel = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* OkButton = nullptr;
    int32_t BoardLeft = 0;
    int32_t BoardTop = 0;
    QLabel* CountLabels[ShipTypeCount] = {};
    THlavni* Window = nullptr;       // receives the cell buttons' clicks
    QWidget* ButtonParent = nullptr; // the visual parent of the cell buttons

    THrac() = default;
    ~THrac();

    void Reset();
    void ClearBoard();
    void ForgetCellButtons();
    void Release();
    void CreateCellButtons();
    void HideCellButtons();
    void ShowCellButtons();
    void EnableCellButtons();
    void DisableCellButtons();
    void RevealBoard() { HideCellButtons(); }
    void TakeLayout();
    void FreeCellButtons();
    void SetKind(TPlayerKind kind);
    // Name and label caption together.
    void SetName(const QString& name);
};
