// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "model/ShipShape.h"
#include "placement/ui/BoardDrawing.h"
#include "placement/EditLayout.h"
#include "tests/TestRules.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb Green = qRgb(0, 255, 0);

using TGrid = std::vector<std::string>;

// What the 13 x 13 inner pixels of a cell show: '.' white, '#' black, 'o' blue, '/' red hatch over
// white, 'x' red hatch over black, '?' anything else (a mixture, another colour).
char CellLook(const QImage& picture, int col, int row) {
    bool white = false, black = false, blue = false, red = false, other = false;
    for (int y = 15 * row + 1; y <= 15 * row + 13; ++y)
        for (int x = 15 * col + 1; x <= 15 * col + 13; ++x) {
            QRgb p = picture.pixel(x, y) | 0xFF000000;
            white |= p == White;
            black |= p == Black;
            blue |= p == Blue;
            red |= p == Red;
            other |= p != White && p != Black && p != Blue && p != Red;
        }
    if (other) return '?';
    if (red && white && !black && !blue) return '/';
    if (red && black && !white && !blue) return 'x';
    if (red || int(white) + int(black) + int(blue) != 1) return '?';
    return white ? '.' : black ? '#' : 'o';
}

// The looks of all cells, row 1 on top, one character per column A..J.
TGrid Looks(const QImage& picture) {
    TGrid grid(10, std::string(10, ' '));
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            grid[r][c] = CellLook(picture, c, r);
    return grid;
}

// An all-water board with the given top rows.
TGrid GridOf(TGrid top) {
    top.resize(10, std::string(10, '.'));
    return top;
}

std::string Show(const TGrid& grid) {
    std::string text = "\n";
    for (const auto& row : grid)
        text += row + "\n";
    return text;
}

TCellPos At(int col, int row) {
    return {uint8_t(col), uint8_t(row)};
}

QRgb Pixel(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) | 0xFF000000;
}

// Pixels that differ between two pictures outside a rectangle (x from..to, y from..to, inclusive).
int ChangesOutside(const QImage& a, const QImage& b, int x0, int x1, int y0, int y1) {
    int changes = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((x < x0 || x > x1 || y < y0 || y > y1) && a.pixel(x, y) != b.pixel(x, y)) ++changes;
    return changes;
}

class BoardDrawingTest : public ::testing::Test, protected TTestRules {
  protected:
    void SetUp() override {
        Board = std::make_unique<TImage>();
        Board->resize(BoardPixels, BoardPixels);
    }

    // A board as at the start of a second game: dotted frame, dotted grid.
    void SecondGameBoard() {
        DrawEmptyBoard(Board.get());
        DrawEmptyBoard(Board.get());
    }

    void Place(const TShipShape& shape, int col, int row) {
        ASSERT_TRUE(ShapeFits(Layout, shape, col, row)) << "at " << col << "," << row;
        PlaceShip(Layout, Zone, shape, At(col, row));
    }

    const QImage& Picture() const { return Board->Picture; }
    std::unique_ptr<TImage> Board;
};

TEST(BoardDrawingGeometry, PixelToCellTruncatesTowardZero) {
    const struct {
        int Pixel, Cell;
    } cases[] = {{-15, -1}, {-14, 0}, {-1, 0},  {0, 0},   {14, 0},  {15, 1},
                 {29, 1},   {30, 2},  {134, 8}, {135, 9}, {149, 9}, {150, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(PixelToCell(c.Pixel), c.Cell) << "pixel " << c.Pixel;
}

TEST(BoardDrawingGeometry, CellToPixelKeepsCellsOffTheBoard) {
    EXPECT_EQ(CellToPixel(-2), -30);
    EXPECT_EQ(CellToPixel(0), 0);
    EXPECT_EQ(CellToPixel(9), 135);
    EXPECT_EQ(CellToPixel(10), 150);
}

TEST_F(BoardDrawingTest, FirstBoardHasSolidFrameLaterBoardsADottedOne) {
    DrawEmptyBoard(Board.get());
    const QImage& p = Picture();
    ASSERT_EQ(p.size(), QSize(150, 150));
    for (int i = 0; i < 150; ++i) {
        EXPECT_EQ(Pixel(p, i, 0), Black) << "top " << i;
        EXPECT_EQ(Pixel(p, i, 149), Black) << "bottom " << i;
        EXPECT_EQ(Pixel(p, 0, i), Black) << "left " << i;
        EXPECT_EQ(Pixel(p, 149, i), Black) << "right " << i;
    }
    EXPECT_EQ(Board->Pen.Style, TCanvasPen::Dot);

    // A board drawn over: the frame is dotted, every other pixel black, the rest white.
    DrawEmptyBoard(Board.get());
    for (int i = 0; i < 149; ++i) {
        for (auto [a, b] : {std::pair{Pixel(p, i, 0), Pixel(p, i + 1, 0)},
                            std::pair{Pixel(p, i, 149), Pixel(p, i + 1, 149)},
                            std::pair{Pixel(p, 0, i), Pixel(p, 0, i + 1)},
                            std::pair{Pixel(p, 149, i), Pixel(p, 149, i + 1)}}) {
            EXPECT_TRUE(a == Black || a == White) << "frame pixel " << i;
            EXPECT_NE(a, b) << "frame pixels " << i << " and " << i + 1;
        }
    }
}

TEST_F(BoardDrawingTest, GridLinesLieOnTheLastPixelOfEveryCellButTheLast) {
    SecondGameBoard();
    const QImage& p = Picture();
    const auto onGrid = [](int v) { return v % 15 == 14 && v != 149; };
    // Black pixels per column and per row, away from the frame and from the crossing grid lines.
    for (int v = 1; v <= 148; ++v) {
        int blackInColumn = 0, whiteInColumn = 0, blackInRow = 0, whiteInRow = 0;
        for (int w = 1; w <= 148; ++w) {
            if (onGrid(w)) continue;
            (Pixel(p, v, w) == Black ? blackInColumn : whiteInColumn)++;
            (Pixel(p, w, v) == Black ? blackInRow : whiteInRow)++;
        }
        EXPECT_EQ(blackInColumn + whiteInColumn, 139);
        if (onGrid(v)) {
            // Dotted: about half of the line.
            EXPECT_GE(blackInColumn, 60) << "column " << v;
            EXPECT_GE(whiteInColumn, 60) << "column " << v;
            EXPECT_GE(blackInRow, 60) << "row " << v;
            EXPECT_GE(whiteInRow, 60) << "row " << v;
        } else {
            EXPECT_EQ(blackInColumn, 0) << "column " << v;
            EXPECT_EQ(blackInRow, 0) << "row " << v;
        }
    }
    // Every cell is plain water.
    EXPECT_EQ(Show(Looks(p)), Show(GridOf({})));
}

TEST_F(BoardDrawingTest, FrameOfTheFirstBoardStaysSolidUnderTheGrid) {
    DrawEmptyBoard(Board.get());
    for (int x : {14, 29, 134})
        for (int edge : {0, 149}) {
            EXPECT_EQ(Pixel(Picture(), x, edge), Black) << x << "," << edge;
            EXPECT_EQ(Pixel(Picture(), edge, x), Black) << edge << "," << x;
        }
}

TEST_F(BoardDrawingTest, PreviewOfASubmarineInTheCorner) {
    SecondGameBoard();
    const QImage before = Picture().copy();
    DrawPreview(Edit, Zone, PONORKA, At(0, 0), Board.get());

    EXPECT_EQ(Show(Looks(Picture())), Show(GridOf({"o/........", "//........"})));
    EXPECT_EQ(ChangesOutside(before, Picture(), 0, 29, 0, 29), 0);
    // Each cell outline is dotted black; the ship's gaps are blue, the hatched cells' gaps stay white.
    for (int x = 0; x < 30; ++x) {
        QRgb top = Pixel(Picture(), x, 0);
        if (x < 15)
            EXPECT_TRUE(top == Black || top == Blue) << x;
        else
            EXPECT_TRUE(top == Black || top == White) << x;
    }
    EXPECT_FALSE(Edit.PreviewErased);
    EXPECT_EQ(Edit.LastPreview, (TPlacedShip{PONORKA, At(0, 0)}));
}

TEST_F(BoardDrawingTest, PlusRuleHatchesNoCornerCells) {
    Zone = ZoneFor(true);
    SecondGameBoard();
    DrawPreview(Edit, Zone, PONORKA, At(4, 4), Board.get());
    EXPECT_EQ(Show(Looks(Picture())), Show(GridOf({"..........", "..........", "..........", "..../.....",
                                                   ".../o/....", "..../....."})));
}

TEST_F(BoardDrawingTest, ZoneOverPlacedShipsShowsHatchOverBlackAndRemoveRestoresThem) {
    SecondGameBoard();
    Place(PONORKA, 0, 0);
    Place(TECKOVA, 4, 1);
    DrawPlacedShips(Layout, Board.get());
    const QImage placed = Picture().copy();
    EXPECT_EQ(Show(Looks(placed)), Show(GridOf({"#.........", "...###....", "....#....."})));

    // A second submarine held over B2: the placed one in A1 lies in its zone.
    DrawPreview(Edit, Zone, PONORKA, At(1, 1), Board.get());
    EXPECT_EQ(Show(Looks(Picture())), Show(GridOf({"x//.......", "/o/###....", "///.#....."})));

    // Moving on over the TECKOVA: the old zone is water again, the ship under the new one is hatched.
    DrawPreview(Edit, Zone, PONORKA, At(4, 2), Board.get());
    EXPECT_EQ(Show(Looks(Picture())), Show(GridOf({"#.........", "...xxx....", ".../o/....", "...///...."})));

    RemovePreview(Edit, Zone, Board.get());
    EXPECT_TRUE(Edit.PreviewErased);
    EXPECT_EQ(Show(Looks(Picture())), Show(GridOf({"#.........", "...###....", "....#....."})));
    // Placed cells are wholly black again, outline included.
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {3, 1}, {4, 1}, {5, 1}, {4, 2}})
        for (int y = 15 * r; y < 15 * r + 15; ++y)
            for (int x = 15 * c; x < 15 * c + 15; ++x)
                ASSERT_EQ(Pixel(Picture(), x, y), Black) << x << "," << y;
}

TEST_F(BoardDrawingTest, PreviewAfterRemovalDoesNotEraseTheOldZoneAgain) {
    SecondGameBoard();
    DrawPreview(Edit, Zone, PONORKA, At(5, 5), Board.get());
    RemovePreview(Edit, Zone, Board.get());
    // Something drawn in the old zone meanwhile (a ship put down) survives the next preview.
    DrawShipCells(PONORKA, Qt::black, At(5, 5), Board.get());
    DrawPreview(Edit, Zone, PONORKA, At(0, 9), Board.get());
    EXPECT_EQ(CellLook(Picture(), 5, 5), '#');
}

TEST_F(BoardDrawingTest, EraseZoneAtTheEdgePaintsOnlyCellsOnTheBoard) {
    // A picture larger than the board shows whatever is drawn past its right and bottom edges.
    Board->resize(180, 180);
    Board->Canvas().fill(Green);
    Board->Pen.Style = TCanvasPen::Dot;
    EraseZone(Edit, Zone, TECKOVA, At(9, 9), Board.get());
    EXPECT_TRUE(Edit.PreviewErased);

    const QImage& p = Picture();
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 180; ++x) {
            bool zone = x >= 105 && x < 150 && y >= 120 && y < 150; // cells H9..J10
            bool border = x % 15 == 0 || x % 15 == 14 || y % 15 == 0 || y % 15 == 14;
            if (zone && border)
                ASSERT_TRUE(Pixel(p, x, y) == White || Pixel(p, x, y) == Black) << x << "," << y;
            else if (zone)
                ASSERT_EQ(Pixel(p, x, y), White) << x << "," << y;
            else
                ASSERT_EQ(Pixel(p, x, y), Green) << x << "," << y;
        }
}

TEST_F(BoardDrawingTest, ShipCellsAreDrawnWithoutABoardTest) {
    Board->resize(180, 180);
    Board->Canvas().fill(Green);
    Board->Pen.Style = TCanvasPen::Dot;
    // A KRIZKOVA at J5 sticks out to the right into column 10.
    DrawShipCells(KRIZKOVA, Qt::blue, At(9, 4), Board.get());
    const QImage& p = Picture();
    EXPECT_EQ(Pixel(p, 15 * 10 + 7, 15 * 4 + 7), Blue);
    EXPECT_EQ(Pixel(p, 15 * 9 + 7, 15 * 3 + 7), Blue);
    EXPECT_EQ(Pixel(p, 15 * 9 + 7, 15 * 5 + 7), Blue);
    EXPECT_EQ(Pixel(p, 15 * 8 + 7, 15 * 4 + 7), Blue);
    EXPECT_EQ(Pixel(p, 15 * 10 + 7, 15 * 3 + 7), Green);
}

TEST_F(BoardDrawingTest, AFreshPlacementHasNoPreviewToRemove) {
    SecondGameBoard();
    DrawPreview(Edit, Zone, VELKA, At(4, 4), Board.get());
    TPlacementEdit fresh;
    EXPECT_EQ(fresh.LastPreview.Shape.CellCount, 0);
    EXPECT_FALSE(fresh.PreviewErased);
    // With nothing recorded, removing a preview erases nothing.
    RemovePreview(fresh, Zone, Board.get());
    EXPECT_EQ(CellLook(Picture(), 4, 4), 'o');
}

// ---- Legend ----

struct TSilhouette {
    const char* Resource;
    std::vector<QRect> BlackAreas; // inclusive pixel ranges
};

const std::vector<TSilhouette>& Silhouettes() {
    static const std::vector<TSilhouette> table = {
        {":/VELKA",
         {QRect(QPoint(8, 10), QPoint(16, 17)), QRect(QPoint(21, 10), QPoint(29, 17)),
          QRect(QPoint(2, 18), QPoint(34, 28))}},
        {":/KRIZKOVA",
         {QRect(QPoint(12, 2), QPoint(24, 12)), QRect(QPoint(12, 25), QPoint(24, 34)),
          QRect(QPoint(2, 13), QPoint(34, 24))}},
        {":/TECKOVA", {QRect(QPoint(12, 8), QPoint(24, 17)), QRect(QPoint(3, 18), QPoint(33, 30))}},
        {":/PONORKA", {QRect(QPoint(12, 11), QPoint(26, 24))}},
    };
    return table;
}

bool SilhouetteBlack(const TSilhouette& s, int x, int y) {
    for (const QRect& area : s.BlackAreas)
        if (area.contains(x, y)) return true;
    return false;
}

class LegendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Legend = std::make_unique<TImage>();
        Legend->resize(148, 148);
    }
    QImage Draw(uint64_t seed) {
        RandomSource().Seed(seed);
        Legend->Picture = QImage();
        DrawLegendOn(Legend.get());
        return Legend->Picture.copy();
    }
    std::unique_ptr<TImage> Legend;
};

// The area around number k of row r, clear of the ship pictures in the middle.
QRect NumberArea(int r, int k) {
    return k == 0 ? QRect(0, 37 * r, 56, 37) : QRect(94, 37 * r, 54, 37);
}

TEST_F(LegendTest, BitmapResourcesAreSixteenColourSilhouettes) {
    DrawLegendOn(Legend.get()); // makes the resources available
    for (const TSilhouette& s : Silhouettes()) {
        QImage bitmap(s.Resource);
        ASSERT_FALSE(bitmap.isNull()) << s.Resource;
        EXPECT_EQ(bitmap.size(), QSize(37, 37)) << s.Resource;
        EXPECT_EQ(bitmap.colorCount(), 16) << s.Resource;
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(Pixel(bitmap, x, y), SilhouetteBlack(s, x, y) ? Black : Silver)
                    << s.Resource << " " << x << "," << y;
    }
}

TEST_F(LegendTest, ShipPicturesStandInTheMiddleColumnBiggestFirst) {
    const QImage p = Draw(1);
    for (int i = 0; i < 4; ++i)
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(Pixel(p, 57 + x, 36 * i + y),
                          SilhouetteBlack(Silhouettes()[i], x, y) ? Black : Silver)
                    << Silhouettes()[i].Resource << " " << x << "," << y;
}

TEST_F(LegendTest, BackgroundIsSilverAndEachNumberEmbossed) {
    const QImage p = Draw(1);
    // Strips no number reaches, whatever its angle: between the numbers and the pictures, and at the right.
    for (int y = 0; y < 148; ++y)
        for (int x : {48, 52, 56, 141, 147})
            ASSERT_EQ(Pixel(p, x, y), Silver) << x << "," << y;
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 2; ++k) {
            int dark = 0, light = 0;
            const QRect area = NumberArea(r, k);
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    QRgb c = Pixel(p, x, y);
                    dark += qRed(c) < 160;
                    light += qRed(c) > 224;
                }
            EXPECT_GT(dark, 10) << "shadow of number " << r << "," << k;
            EXPECT_GT(light, 10) << "highlight of number " << r << "," << k;
        }
}

TEST_F(LegendTest, EachNumberSitsInItsRowWithTheShadowBelowRightAndTheLightAboveLeft) {
    // Several seeds, so that no angle happens to hide a swapped or misplaced layer.
    for (uint64_t seed : {1, 2, 9, 31}) {
        const QImage p = Draw(seed);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 2; ++k) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", number " << r << "," << k);
                // Centres of the shadow (darker than silver) and of the highlight (lighter) in the
                // number's own place: a number drawn in another row leaves this place almost empty.
                const QRect area = NumberArea(r, k);
                double darkX = 0, darkY = 0, lightX = 0, lightY = 0;
                int dark = 0, light = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x) {
                        const int red = qRed(Pixel(p, x, y));
                        if (red < 160) darkX += x, darkY += y, ++dark;
                        if (red > 224) lightX += x, lightY += y, ++light;
                    }
                ASSERT_GT(dark, 20);
                ASSERT_GT(light, 20);
                EXPECT_GT(darkX / dark, lightX / light + 0.5) << "the shadow lies right of the highlight";
                EXPECT_GT(darkY / dark, lightY / light + 0.5) << "the shadow lies below the highlight";
            }
    }
}

TEST_F(LegendTest, EveryNumberHasItsOwnRandomAngle) {
    const QImage first = Draw(1);
    EXPECT_EQ(Draw(1), first) << "the same seed gives the same legend";
    const QImage second = Draw(2);
    // Only the numbers differ between two starts, each of the eight.
    EXPECT_EQ(first.copy(57, 0, 37, 148), second.copy(57, 0, 37, 148));
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 2; ++k) {
            const QRect area = NumberArea(r, k);
            EXPECT_NE(first.copy(area), second.copy(area)) << "number " << r << "," << k;
        }
}

// How far the top row's number k leans: the slope dx/dy of its non-silver pixels, in degrees
// (positive when its top lies to the left of its foot). An upright "1" leans a little already.
double Lean(const QImage& legend, int k) {
    const QRect area = NumberArea(0, k);
    double n = 0, sx = 0, sy = 0, sxy = 0, syy = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Pixel(legend, x, y) != Silver) {
                n += 1, sx += x, sy += y, sxy += x * y, syy += y * y;
            }
    return std::atan((sxy - sx * sy / n) / (syy - sy * sy / n)) * 180 / M_PI;
}

// The first two angles a seed gives, in tenths of a degree.
std::pair<int, int> FirstAngles(uint64_t seed) {
    RandomSource().Seed(seed);
    int first = Random(700) - 350;
    return {first, Random(700) - 350};
}

TEST_F(LegendTest, PositiveAnglesTurnNumbersCounterClockwise) {
    // Seed 9 keeps the top row nearly upright, seed 2 turns it left by about 25°, seed 1 right by as much.
    for (auto [seed, low, high] : {std::tuple{9, -20, 20}, {2, 240, 290}, {1, -260, -250}}) {
        auto [a, b] = FirstAngles(seed);
        ASSERT_TRUE(a >= low && a <= high && b >= low && b <= high)
            << "seed " << seed << ": " << a << ", " << b;
    }
    const QImage upright = Draw(9), left = Draw(2), right = Draw(1);
    for (int k = 0; k < 2; ++k) {
        EXPECT_GT(Lean(left, k) - Lean(upright, k), 10) << "number " << k;
        EXPECT_LT(Lean(right, k) - Lean(upright, k), -10) << "number " << k;
    }
}

TEST_F(LegendTest, DrawsOneAnglePerNumber) {
    Draw(7);
    const int next = Random(1000000);
    RandomSource().Seed(7);
    for (int i = 0; i < 8; ++i)
        Random(700);
    EXPECT_EQ(Random(1000000), next);
}

} // namespace
