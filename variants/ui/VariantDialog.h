// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Varianta hry": the built-in and the player's own variants; an own one is edited here (its name,
// the board's size, the contact and shot rules, up to six ship kinds with their shapes drawn in a
// small grid). The rules of what is valid are the core's; the dialog shows their reasons.
#include "variants/ShapeGrid.h"
#include "variants/VariantsFile.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The shape grid drawn: a click turns a cell on or off.
class TShapeGridView : public QWidget {
    Q_OBJECT
  public:
    explicit TShapeGridView(QWidget* parent = nullptr);
    static constexpr int CellPx = 18;
    const TShapeGrid& Grid() const { return Cells; }
    void Load(const TVariantShape& shape);
    QPoint CellCentre(int col, int row) const;
    QSize sizeHint() const override;

  signals:
    void Changed();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    TShapeGrid Cells;
};

class TVariantDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TVariantDialog(QWidget* parent = nullptr);
    // The variants to offer; `cornersMayTouch` is the settings' corner item, which a copy of a
    // classic variant takes as its own contact rule.
    void Start(const TVariantsFile& file, bool cornersMayTouch);
    // The own variants as edited and the one selected.
    TVariantsFile Result() const;

    QListWidget* List = nullptr;
    QPushButton *NewButton = nullptr, *DeleteButton = nullptr, *OkButton = nullptr, *CancelButton = nullptr;
    QLineEdit* NameEdit = nullptr;
    QSpinBox *WidthBox = nullptr, *HeightBox = nullptr;
    QComboBox *ContactBox = nullptr, *ShotsBox = nullptr;
    QLineEdit* KindNames[VariantMaxShipKinds] = {};
    QSpinBox* KindCounts[VariantMaxShipKinds] = {};
    QRadioButton* KindShapes[VariantMaxShipKinds] = {}; // whose shape the grid shows
    QPushButton *AddKindButton = nullptr, *RemoveKindButton = nullptr;
    TShapeGridView* GridView = nullptr;
    QLabel *TurnsLabel = nullptr, *Problem = nullptr;

  private:
    // OK: an own variant is taken only once its fleet is proved to fit its board.
    void TryAccept();
    int OwnIndex() const; // the own variant selected, or -1
    const TVariant& Selected() const;
    void ShowSelected();
    void ShowKind(int kind);
    void Store();
    void Refresh();
    void NewVariant();
    void DeleteVariant();
    void AddKind();
    void RemoveKind();
    TVariantsFile File;
    bool CornersMayTouch = false;
    int Kind = 0;
    QWidget* Editor = nullptr;
};
