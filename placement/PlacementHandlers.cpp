// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a fleet by hand: the type buttons, the ship in hand following the pointer, turning,
// putting down and picking up again.
#include "app/Platform.h"
#include "app/UnitFLOTIX.h"
#include "model/THrac.h"
#include "placement/BoardDrawing.h"
#include "placement/EditLayout.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {
// A drag that leaves the board still reports positions; everything outside the image is off the board.
bool OnImage(int x, int y) {
    // The upper bound is exclusive: with BoardPixels at 150, pixel 149 is the last one on the
    // image.
    return x >= 0 && x < BoardPixels && y >= 0 && y < BoardPixels;
}
TCellPos CellAt(int x, int y) {
    // A negative cell number would wrap in uint8_t, so the result counts only when OnImage accepts
    // the same point.
    return {uint8_t(PixelToCell(x)), uint8_t(PixelToCell(y))};
}
} // namespace

void THlavni::ButtonLClick(QObject* Sender) {
    EditLayout.ShipHeld = true;
    switch (Tag(Sender)) {
    case -5:
        EditLayout.ShipHeld = false;
        break;
    case -4:
        HeldShape = PONORKA;
        break;
    case -3:
        HeldShape = TECKOVA;
        break;
    case -2:
        HeldShape = KRIZKOVA;
        break;
    case -1:
        HeldShape = VELKA;
        break;
    }
    RefreshPlacementButtons();
}

void THlavni::RefreshPlacementButtons() {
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
        const int placed = EditLayout.PlacedPerType[b.Type];
        b.Button->setText(tr(b.Prefix) + QString::number(placed) + QLatin1Char('/') +
                          QString::number(FleetCounts[b.Type]) + QLatin1Char(')'));
        b.Button->setEnabled(placed != FleetCounts[b.Type]);
    }
    ButtonSmazat->setEnabled(EditLayout.ShipHeld);
    const bool complete = EditLayout.PlacedCount == FleetShipCount;
    CurrentPlayer()->OkButton->setEnabled(complete);
    CurrentPlayer()->SaveButton->setEnabled(complete);
}

void THlavni::Hrac1PoleMouseMove(QObject* Sender, int X, int Y) {
    if (!CurrentPlayer() || Sender != CurrentPlayer()->Board || !EditLayout.ShipHeld) return;
    const TCellPos cell = CellAt(X, Y);
    if (OnImage(X, Y) && ShapeOnBoard(HeldShape, cell.Col, cell.Row))
        DrawPreview(HeldShape, cell, CurrentPlayer()->Board);
    else
        RemovePreview(CurrentPlayer()->Board);
}

void THlavni::Hrac1PoleMouseDown(QObject* Sender, Qt::MouseButton Button, int X, int Y) {
    if (!CurrentPlayer() || Sender != CurrentPlayer()->Board || !OnImage(X, Y)) return;
    TImage* board = CurrentPlayer()->Board;
    const TCellPos cell = CellAt(X, Y);
    if (EditLayout.ShipHeld) {
        if (Button == Qt::RightButton) {
            if (RotatedShapeOnBoard(HeldShape, cell.Col, cell.Row)) {
                RotateShape(HeldShape);
                DrawPreview(HeldShape, cell, board);
            }
        } else if (Button == Qt::LeftButton) {
            const int type = ShipTypeOfCount(HeldShape.CellCount);
            // Never a twelfth ship or one more of a type than the fleet has: the slots would overflow.
            const bool room = EditLayout.PlacedCount < FleetShipCount && type >= 0 &&
                              EditLayout.PlacedPerType[type] < FleetCounts[type];
            if (room && ShapeFits(HeldShape, cell.Col, cell.Row)) {
                EraseZone(HeldShape, cell, board);
                PlaceShip(HeldShape, cell);
                DrawShipCells(HeldShape, Qt::black, cell, board);
                RefreshPlacementButtons();
            }
        }
    } else if (Button == Qt::RightButton && ShipAtCell(cell)) {
        PickUpShip(cell, board);
        RefreshPlacementButtons();
    }
}

void THlavni::PickUpShip(TCellPos cell, TImage* image) {
    TPlacedShip ship;
    if (!TakeShipBack(cell, ship)) return;
    EditLayout.ShipHeld = true;
    HeldShape = ship.Shape;
    EraseZone(ship.Shape, ship.Anchor, image);
    DrawPreview(HeldShape, cell, image);
}

void THlavni::FormMouseMove(QObject*, int, int) {
    if (EditLayout.ShipHeld && !PreviewErased && CurrentPlayer()) RemovePreview(CurrentPlayer()->Board);
}

void THlavni::DrawLegend() {
    DrawLegendOn(ILodky);
}
