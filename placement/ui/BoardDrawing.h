// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two pictures the game paints itself: the board images and the ship legend.
#include "model/ShipShape.h"

#include <QColor>

class TImage;
class THrac;
struct TEditLayout;
struct TPlacementEdit;

constexpr int CellPixels = 15;
constexpr int BoardPixels = 150;
int CellToPixel(int v);
int PixelToCell(int p);

void DrawEmptyBoard(THrac* player);
void DrawEmptyBoard(TImage* image);
void DrawShipCells(const TShipShape& shape, const QColor& colour, TCellPos cell, TImage* image);
// Ships of the edit layout, in the board's ship colour.
void DrawPlacedShips(const TEditLayout& layout, TImage* image);
// The colour a board draws its side's ships in: black unless the side chose another. Setting it
// repaints the ship cells already drawn in the old colour.
QColor ShipColourOf(const TImage* image);
void SetShipColour(TImage* image, const QColor& colour);
// The zone of a ship at a cell under the rule, hatched in the colour.
void HatchZone(const TZone& zone, const TShipShape& shape, const QColor& colour, TCellPos cell,
               TImage* image);
// Paints the zone white; the preview counts as removed.
void EraseZone(TPlacementEdit& edit, const TZone& zone, const TShipShape& shape, TCellPos cell,
               TImage* image);
// The held ship at a cell: the last preview removed, the placed ships, then the ship and its zone.
void DrawPreview(TPlacementEdit& edit, const TZone& zone, const TShipShape& shape, TCellPos cell,
                 TImage* image);
void RemovePreview(TPlacementEdit& edit, const TZone& zone, TImage* image);
// Paints the legend into an image (the window's DrawLegend calls it with ILodky).
void DrawLegendOn(TImage* image);
// Draws an image's picture again, at the pixels its control has now (after the window's scale
// changed): the same drawing, sharp at the new size.
void RedrawPicture(TImage* image);
