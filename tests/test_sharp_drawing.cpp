// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board pictures and the legend on a high-density screen: drawn at the device's pixels.
#include "platform/Controls.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "model/ShipShape.h"
#include "placement/ui/BoardDrawing.h"
#include "placement/EditLayout.h"
#include "tests/UiFixture.h"
#include "tests/TestRules.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

// A control whose picture is made at the given device pixel ratio, as Canvas does on such a screen.
std::unique_ptr<TImage> ImageAt(int size, double ratio) {
    auto image = std::make_unique<TImage>();
    image->resize(size, size);
    image->Picture = QImage(int(std::ceil(size * ratio)), int(std::ceil(size * ratio)), QImage::Format_RGB32);
    image->Picture.setDevicePixelRatio(ratio);
    image->Picture.fill(Qt::white);
    return image;
}

// Every logical pixel of `plain` as a ratio x ratio block: what a sharp drawing at a whole ratio
// gives for anything made of solid and dotted cells and lines.
QImage Enlarged(const QImage& plain, int ratio) {
    QImage big = plain.scaled(plain.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    big.setDevicePixelRatio(ratio);
    return big;
}

class SharpBoard : public ::testing::TestWithParam<double>, protected TTestRules {
  protected:
    // Each picture gets the preview afresh, as if it were the only one.
    void ForgetPreview() {
        Edit.LastPreview = TPlacedShip{};
        Edit.PreviewErased = false;
    }
    // A second game's board (dotted frame and grid) with two ships placed.
    void Fleet(TImage* board) {
        DrawEmptyBoard(board);
        DrawEmptyBoard(board);
        ASSERT_TRUE(ShapeFits(Layout, TECKOVA, 4, 1));
        PlaceShip(Layout, Zone, TECKOVA, {4, 1});
        ASSERT_TRUE(ShapeFits(Layout, PONORKA, 0, 0));
        PlaceShip(Layout, Zone, PONORKA, {0, 0});
        DrawPlacedShips(Layout, board);
    }
};

} // namespace

// Ships, the grid and the frames at twice the resolution are the plain picture with every pixel a
// 2 x 2 block: same places, same dots, nothing blurred.
TEST_F(SharpBoard, AtTwiceTheResolutionShipsAndGridAreThePlainPictureInBlocks) {
    auto plain = ImageAt(BoardPixels, 1);
    Fleet(plain.get());
    UseRule(false);
    auto sharp = ImageAt(BoardPixels, 2);
    Fleet(sharp.get());
    ASSERT_EQ(sharp->Picture.size(), QSize(300, 300));
    EXPECT_TRUE(sharp->Picture == Enlarged(plain->Picture, 2));
}

// Whatever the ratio, every cell shows the colours it shows on the plain picture, in the same place:
// placed ships, the preview's ship and its hatched zone, through moves and a removal.
TEST_P(SharpBoard, CellsShowWhatThePlainPictureShows) {
    const double ratio = GetParam();
    auto plain = ImageAt(BoardPixels, 1);
    auto sharp = ImageAt(BoardPixels, ratio);
    Fleet(plain.get());
    UseRule(false);
    Fleet(sharp.get());
    // The colours inside a cell, clear of its outline (two device pixels at most).
    const auto colours = [](const QImage& picture, int col, int row) {
        const double r = picture.devicePixelRatio();
        std::set<QRgb> seen;
        for (int y = int(std::ceil((15 * row + 1) * r)) + 1; y < int((15 * row + 14) * r) - 1; ++y)
            for (int x = int(std::ceil((15 * col + 1) * r)) + 1; x < int((15 * col + 14) * r) - 1; ++x)
                seen.insert(picture.pixel(x, y));
        return seen;
    };
    const auto sameCells = [&](const char* when) {
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                ASSERT_EQ(colours(sharp->Picture, col, row), colours(plain->Picture, col, row))
                    << when << ": cell " << col << "," << row << " ratio " << ratio;
    };
    for (TCellPos cell : {TCellPos{4, 4}, TCellPos{2, 6}, TCellPos{8, 0}}) {
        ForgetPreview();
        DrawPreview(Edit, Zone, KRIZKOVA, cell, plain.get());
        ForgetPreview();
        DrawPreview(Edit, Zone, KRIZKOVA, cell, sharp.get());
        sameCells("preview");
    }
    RemovePreview(Edit, Zone, plain.get());
    RemovePreview(Edit, Zone, sharp.get());
    sameCells("removed");
    // The picture keeps its logical size, so the window's layout and mouse coordinates stay.
    EXPECT_EQ(sharp->Picture.deviceIndependentSize().toSize(), QSize(BoardPixels, BoardPixels));
}

INSTANTIATE_TEST_SUITE_P(Ratios, SharpBoard, ::testing::Values(1.0, 1.5, 2.0));

// The hatch is drawn at the device's pixels: its lines move on by one device pixel from row to row,
// where an enlarged plain hatch would repeat each row twice (a staircase of blocks).
TEST_F(SharpBoard, HatchLinesRunAtDeviceResolution) {
    auto sharp = ImageAt(BoardPixels, 2);
    DrawEmptyBoard(sharp.get());
    HatchZone(Zone, PONORKA, Qt::red, {4, 4}, sharp.get());
    const auto red = [&](int x, int y) {
        return (sharp->Picture.pixel(x, y) | 0xFF000000) == qRgb(255, 0, 0);
    };
    // Inside cell (4, 4), clear of its outline: device pixels 2 * 61 .. 2 * 74 - 1.
    for (int y = 2 * 62; y < 2 * 72; ++y) {
        std::vector<int> starts;
        for (int x = 2 * 61; x < 2 * 74; ++x)
            if (red(x, y) && !red(x - 1, y)) starts.push_back(x);
        ASSERT_FALSE(starts.empty()) << "row " << y;
        std::vector<bool> row, next;
        for (int x = 2 * 61; x < 2 * 74; ++x) {
            row.push_back(red(x, y));
            next.push_back(red(x, y + 1));
        }
        EXPECT_NE(row, next) << "rows " << y << " and " << y + 1;
    }
}

// The legend fills its whole device picture and puts the silhouettes where the plain one does,
// each pixel of the bitmaps a 2 x 2 block.
TEST(SharpLegend, FillsTheDevicePictureAndScalesTheShips) {
    auto plain = ImageAt(148, 1);
    RandomSource().Seed(7);
    DrawLegendOn(plain.get());
    auto sharp = ImageAt(148, 2);
    RandomSource().Seed(7);
    DrawLegendOn(sharp.get());
    const QImage big = Enlarged(plain->Picture, 2);
    ASSERT_EQ(sharp->Picture.size(), big.size());
    EXPECT_EQ(sharp->Picture.pixel(295, 295) | 0xFF000000, qRgb(192, 192, 192));
    int differing = 0;
    for (int y = 0; y < 2 * 144; ++y)
        for (int x = 2 * 57; x < 2 * 94; ++x)
            differing += sharp->Picture.pixel(x, y) != big.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// The real window, run once as usual and once more under QT_SCALE_FACTOR=2 (a test of its own in
// ctest): the pictures follow the screen's ratio, and placing a ship by the mouse paints the cell
// under the pointer in either case.
class SharpWindow : public UiFixture {};

TEST_F(SharpWindow, PicturesFollowTheScreenAndPlacementHitsTheCellUnderThePointer) {
    const double ratio = W->devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
        EXPECT_EQ(ratio, 2.0);
    }
    W->NovaHra1->trigger();
    ASSERT_EQ(W->CurrentPlayer(), W->Player1);
    for (TImage* image : {W->Hrac1Pole, W->ILodky}) {
        EXPECT_EQ(image->Picture.devicePixelRatio(), ratio);
        EXPECT_EQ(image->Picture.size(), image->size() * ratio);
    }
    Click(W->ButtonM);
    MoveToCell(W->Hrac1Pole, 6, 3);
    PressCell(W->Hrac1Pole, 6, 3, Qt::LeftButton);
    const QImage& picture = W->Hrac1Pole->Picture;
    const auto at = [&](int x, int y) { return picture.pixel(int(x * ratio), int(y * ratio)) | 0xFF000000; };
    EXPECT_EQ(at(15 * 6 + 7, 15 * 3 + 7), qRgb(0, 0, 0)) << "the submarine lies at G4";
    EXPECT_EQ(at(15 * 7 + 7, 15 * 3 + 7), qRgb(255, 255, 255));
}
