// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a fleet by hand: the type buttons, the ship in hand following the pointer, turning,
// putting down and picking up again.
#include "platform/Platform.h"
#include "app/UnitFLOTIX.h"
#include "placement/ui/THrac.h"
#include "placement/ui/BoardDrawing.h"
#include "placement/PlacementEdit.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {
// A drag that leaves the board still reports positions; everything outside the image is off the board.
bool OnImage(int x, int y) {
    return x >= 0 && x < BoardPixels && y >= 0 && y < BoardPixels;
}
TCellPos CellAt(int x, int y) {
    return {uint8_t(PixelToCell(x)), uint8_t(PixelToCell(y))};
}
} // namespace

void THlavni::ButtonLClick(QObject* Sender) {
    TPlacementEdit& edit = Game->Edit();
    edit.Layout.ShipHeld = true;
    switch (Tag(Sender)) {
    case -5:
        edit.Layout.ShipHeld = false;
        break;
    case -4:
        edit.Held = PONORKA;
        break;
    case -3:
        edit.Held = TECKOVA;
        break;
    case -2:
        edit.Held = KRIZKOVA;
        break;
    case -1:
        edit.Held = VELKA;
        break;
    }
    RefreshPlacementButtons();
}

void THlavni::RefreshPlacementButtons() {
    const TEditLayout& layout = Game->Edit().Layout;
    struct TTypeButton {
        QPushButton* Button;
        const char* Prefix;
        int Type;
    };
    const TTypeButton buttons[] = {{ButtonM, QT_TR_NOOP("&Ponorka ("), stPonorka},
                                   {ButtonT, QT_TR_NOOP("&Malá ("), stTeckova},
                                   {ButtonK, QT_TR_NOOP("&Střední ("), stKrizkova},
                                   {ButtonL, QT_TR_NOOP("&Velká ("), stVelka}};
    for (const TTypeButton& b : buttons) {
        const int placed = layout.PlacedPerType[b.Type];
        b.Button->setText(tr(b.Prefix) + QString::number(placed) + QLatin1Char('/') +
                          QString::number(FleetCounts[b.Type]) + QLatin1Char(')'));
        b.Button->setEnabled(placed != FleetCounts[b.Type]);
    }
    ButtonSmazat->setEnabled(layout.ShipHeld);
    const bool complete = layout.PlacedCount == FleetShipCount;
    CurrentPlayer()->OkButton->setEnabled(complete);
    CurrentPlayer()->SaveButton->setEnabled(complete);
}

void THlavni::Hrac1PoleMouseMove(QObject* Sender, int X, int Y) {
    TPlacementEdit& edit = Game->Edit();
    if (!CurrentPlayer() || Sender != CurrentPlayer()->Board || !edit.Layout.ShipHeld) return;
    const TCellPos cell = CellAt(X, Y);
    if (OnImage(X, Y) && ShapeOnBoard(edit.Held, cell.Col, cell.Row))
        DrawPreview(edit, Game->Zone(), edit.Held, cell, CurrentPlayer()->Board);
    else
        RemovePreview(edit, Game->Zone(), CurrentPlayer()->Board);
}

void THlavni::Hrac1PoleMouseDown(QObject* Sender, Qt::MouseButton Button, int X, int Y) {
    if (!CurrentPlayer() || Sender != CurrentPlayer()->Board || !OnImage(X, Y)) return;
    TImage* board = CurrentPlayer()->Board;
    TPlacementEdit& edit = Game->Edit();
    const TZone zone = Game->Zone();
    const TCellPos cell = CellAt(X, Y);
    if (edit.Layout.ShipHeld) {
        if (Button == Qt::RightButton) {
            if (RotatedShapeOnBoard(edit.Held, cell.Col, cell.Row)) {
                RotateShape(edit.Held);
                DrawPreview(edit, zone, edit.Held, cell, board);
            }
        } else if (Button == Qt::LeftButton) {
            const int type = ShipTypeOfCount(edit.Held.CellCount);
            // Never a twelfth ship or one more of a type than the fleet has: the slots would overflow.
            const bool room = edit.Layout.PlacedCount < FleetShipCount && type >= 0 &&
                              edit.Layout.PlacedPerType[type] < FleetCounts[type];
            if (room && ShapeFits(edit.Layout, edit.Held, cell.Col, cell.Row)) {
                EraseZone(edit, zone, edit.Held, cell, board);
                PlaceShip(edit.Layout, zone, edit.Held, cell);
                DrawShipCells(edit.Held, ShipColourOf(board), cell, board);
                RefreshPlacementButtons();
            }
        }
    } else if (Button == Qt::RightButton && ShipAtCell(edit.Layout, cell)) {
        PickUpShip(cell, board);
        RefreshPlacementButtons();
    }
}

void THlavni::PickUpShip(TCellPos cell, TImage* image) {
    TPlacementEdit& edit = Game->Edit();
    const TZone zone = Game->Zone();
    TPlacedShip ship;
    if (!TakeShipBack(edit.Layout, zone, cell, ship)) return;
    edit.Layout.ShipHeld = true;
    edit.Held = ship.Shape;
    EraseZone(edit, zone, ship.Shape, ship.Anchor, image);
    DrawPreview(edit, zone, edit.Held, cell, image);
}

void THlavni::FormMouseMove(QObject*, int, int) {
    TPlacementEdit& edit = Game->Edit();
    if (edit.Layout.ShipHeld && !edit.PreviewErased && CurrentPlayer())
        RemovePreview(edit, Game->Zone(), CurrentPlayer()->Board);
}

void THlavni::DrawLegend() {
    DrawLegendOn(ILodky);
}
