// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/PlayerState.h"

#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;
class TImage;
struct TEditLayout;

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
    QWidget* ButtonParent = nullptr; // the visual parent of the cell buttons
    // What the owner of the record is told: a cell button clicked or pressed (the button is given),
    // and a new kind or name.
    std::function<void(QPushButton*)> CellClicked;
    std::function<void(QPushButton*, Qt::MouseButton)> CellPressed;
    std::function<void()> Changed;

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
    void TakeLayout(const TEditLayout& layout);
    void FreeCellButtons();
    void SetKind(TPlayerKind kind);
    // Name and label caption together.
    void SetName(const QString& name);
};
