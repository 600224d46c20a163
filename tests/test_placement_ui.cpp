// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a fleet by hand through the real window: type buttons, the ship in hand over the board,
// turning, putting down, picking up and deleting, with the captions and buttons that follow.
#include "placement/ui/THrac.h"
#include "placement/ui/BoardDrawing.h"
#include "placement/EditLayout.h"
#include "tests/UiFixture.h"

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using TGrid = std::vector<std::string>;

// What the 13 x 13 inner pixels of a cell show: '.' white, '#' black, 'o' blue, '/' red hatch on
// white, 'x' red hatch on black, '?' anything else.
char CellLook(const QImage& picture, int col, int row) {
    bool white = false, black = false, blue = false, red = false, other = false;
    for (int y = 15 * row + 1; y <= 15 * row + 13; ++y)
        for (int x = 15 * col + 1; x <= 15 * col + 13; ++x) {
            const QRgb p = picture.pixel(x, y) | 0xFF000000;
            white |= p == qRgb(255, 255, 255);
            black |= p == qRgb(0, 0, 0);
            blue |= p == qRgb(0, 0, 255);
            red |= p == qRgb(255, 0, 0);
            other |= p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0) && p != qRgb(0, 0, 255) &&
                     p != qRgb(255, 0, 0);
        }
    if (other) return '?';
    if (red && white && !black && !blue) return '/';
    if (red && black && !white && !blue) return 'x';
    if (red || int(white) + int(black) + int(blue) != 1) return '?';
    return white ? '.' : black ? '#' : 'o';
}

// The looks of a board, row 1 on top, one character per column A..J.
TGrid Looks(const TImage* board) {
    TGrid grid(10, std::string(10, ' '));
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            grid[r][c] = CellLook(board->Picture, c, r);
    return grid;
}

std::string Show(const TGrid& grid) {
    std::string text = "\n";
    for (const std::string& row : grid)
        text += row + "\n";
    return text;
}

int CountLook(const TGrid& grid, char look) {
    int n = 0;
    for (const std::string& row : grid)
        for (char c : row)
            n += c == look;
    return n;
}

TCellPos At(int col, int row) {
    return {uint8_t(col), uint8_t(row)};
}

TShipShape Turned(TShipShape shape) {
    RotateShape(shape);
    return shape;
}

// A whole fleet under the square rule, in the order it is put down (slot 1 first).
struct TStep {
    QPushButton* THlavni::*Type;
    int Col, Row;
};
const TStep Fleet[11] = {
    {&THlavni::ButtonL, 2, 0}, {&THlavni::ButtonK, 7, 1}, {&THlavni::ButtonK, 2, 4},
    {&THlavni::ButtonT, 6, 4}, {&THlavni::ButtonT, 1, 7}, {&THlavni::ButtonT, 5, 8},
    {&THlavni::ButtonM, 9, 3}, {&THlavni::ButtonM, 9, 5}, {&THlavni::ButtonM, 4, 6},
    {&THlavni::ButtonM, 8, 7}, {&THlavni::ButtonM, 8, 9},
};
const TGrid FleetPicture = {
    "#####..#..", ".#.#..###.", ".......#..", "..#......#", ".###.###..",
    "..#...#..#", "....#.....", "###.....#.", ".#..###...", ".....#..#.",
};

// Everything a refused action must leave alone.
struct TPlacementState {
    TEditLayout Layout;
    TShipShape Held;
    QImage Left, Right;
    TPlacedShip Preview;
    bool Erased;
    QStringList Captions;
    std::vector<bool> Enabled;

    bool operator==(const TPlacementState& o) const {
        return std::memcmp(&Layout, &o.Layout, sizeof Layout) == 0 && Held == o.Held && Left == o.Left &&
               Right == o.Right && Preview == o.Preview && Erased == o.Erased && Captions == o.Captions &&
               Enabled == o.Enabled;
    }
};

class HandPlacement : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        W->NovaHra1->trigger(); // the left player, a person, places
        ASSERT_EQ(W->CurrentPlayer(), W->Player1);
        Boxes.clear();
    }

    TImage* Board() const { return W->Hrac1Pole; }
    TGrid Picture() const { return Looks(Board()); }

    void PutDown(const TStep& step) {
        Click(W->*step.Type);
        MoveToCell(Board(), step.Col, step.Row);
        PressCell(Board(), step.Col, step.Row, Qt::LeftButton);
    }
    void PlaceFleet() {
        for (const TStep& step : Fleet)
            PutDown(step);
        ASSERT_EQ(Layout().PlacedCount, 11);
    }
    // A move event as the window toolkit sends it, with the given buttons held.
    static void SendMove(QWidget* widget, int x, int y, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                         held, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    TPlacementState State() const {
        TPlacementState s{Layout(),
                          Edit().Held,
                          W->Hrac1Pole->Picture,
                          W->Hrac2Pole->Picture,
                          Edit().LastPreview,
                          Edit().PreviewErased,
                          {},
                          {}};
        for (QPushButton* b : {W->ButtonL, W->ButtonK, W->ButtonT, W->ButtonM, W->ButtonSmazat, W->B1OK,
                               W->B1SAVE, W->B2OK, W->B2SAVE}) {
            s.Captions << b->text();
            s.Enabled.push_back(b->isEnabled());
        }
        return s;
    }
    QStringList Captions() const {
        return {W->ButtonL->text(), W->ButtonK->text(), W->ButtonT->text(), W->ButtonM->text()};
    }
};

TEST_F(HandPlacement, StartsWithEmptyHandAndZeroCounts) {
    EXPECT_EQ(Captions(), QStringList({"&Velká (0/1)", "&Střední (0/2)", "&Malá (0/3)", "&Ponorka (0/5)"}));
    for (QPushButton* b : {W->ButtonL, W->ButtonK, W->ButtonT, W->ButtonM})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(W->ButtonSmazat->isEnabled());
    EXPECT_FALSE(W->B1OK->isEnabled());
    EXPECT_FALSE(W->B1SAVE->isEnabled());
}

TEST_F(HandPlacement, WholeFleetByHandEnablesOkAndSaveWithTheEleventhShip) {
    int placed[4] = {}; // Velká, Střední, Malá, Ponorka
    const int fleet[4] = {1, 2, 3, 5};
    const char* prefixes[4] = {"&Velká (", "&Střední (", "&Malá (", "&Ponorka ("};
    QPushButton* types[4] = {W->ButtonL, W->ButtonK, W->ButtonT, W->ButtonM};
    for (int i = 0; i < 11; ++i) {
        const TStep& step = Fleet[i];
        SCOPED_TRACE(i + 1);
        Click(W->*step.Type);
        EXPECT_TRUE(Layout().ShipHeld);
        EXPECT_TRUE(W->ButtonSmazat->isEnabled());
        MoveToCell(Board(), step.Col, step.Row);
        EXPECT_EQ(CellLook(Board()->Picture, step.Col, step.Row), 'o') << "the ship in hand is drawn blue";
        PressCell(Board(), step.Col, step.Row, Qt::LeftButton);
        EXPECT_FALSE(Layout().ShipHeld);
        EXPECT_FALSE(W->ButtonSmazat->isEnabled());
        EXPECT_EQ(Layout().PlacedCount, i + 1);
        EXPECT_EQ(Layout().Slot(i + 1).Anchor, At(step.Col, step.Row));
        const int t = int(std::find(types, types + 4, W->*step.Type) - types);
        ++placed[t];
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(types[k]->text(),
                      QString::fromUtf8(prefixes[k]) + QString("%1/%2)").arg(placed[k]).arg(fleet[k]));
            EXPECT_EQ(types[k]->isEnabled(), placed[k] != fleet[k]) << prefixes[k];
        }
        EXPECT_EQ(W->B1OK->isEnabled(), i == 10);
        EXPECT_EQ(W->B1SAVE->isEnabled(), i == 10);
        EXPECT_FALSE(W->B2OK->isEnabled());
    }
    EXPECT_EQ(Picture(), FleetPicture) << Show(Picture());

    Click(W->B1OK);
    EXPECT_EQ(W->CurrentPlayer(), W->Player2);
    // Each ship's number is its slot.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(W->Player1->Cells[Fleet[i].Col][Fleet[i].Row].ShipNumber, i + 1) << "slot " << i + 1;
    EXPECT_EQ(Messages(), QStringList({QStringLiteral(" Nyní může zadat lodě Hráč 2")}));
}

TEST_F(HandPlacement, PreviewFollowsThePointerAndShowsTheZone) {
    Click(W->ButtonM);
    MoveToCell(Board(), 3, 3);
    TGrid expected(10, std::string(10, '.'));
    for (int r = 2; r <= 4; ++r)
        for (int c = 2; c <= 4; ++c)
            expected[r][c] = '/';
    expected[3][3] = 'o';
    EXPECT_EQ(Picture(), expected) << Show(Picture());

    // Any pixel of the next cell takes the preview along; the old one is white again.
    MoveOnBoard(Board(), 6 * 15 + 14, 6 * 15);
    TGrid moved(10, std::string(10, '.'));
    for (int r = 5; r <= 7; ++r)
        for (int c = 5; c <= 7; ++c)
            moved[r][c] = '/';
    moved[6][6] = 'o';
    EXPECT_EQ(Picture(), moved) << Show(Picture());
}

TEST_F(HandPlacement, PreviewOverPlacedShipsShowsThemHatchedAndRestoresThem) {
    PutDown({&THlavni::ButtonM, 0, 0});
    Click(W->ButtonM);
    MoveToCell(Board(), 1, 1);
    EXPECT_EQ(CellLook(Board()->Picture, 0, 0), 'x') << Show(Picture());
    EXPECT_EQ(CellLook(Board()->Picture, 1, 1), 'o');
    MoveToCell(Board(), 5, 5);
    EXPECT_EQ(CellLook(Board()->Picture, 0, 0), '#') << Show(Picture());
    EXPECT_EQ(CellLook(Board()->Picture, 1, 1), '.');
}

TEST_F(HandPlacement, PreviewDisappearsWhereTheShipWouldLeaveTheBoard) {
    PutDown({&THlavni::ButtonM, 4, 3});
    Click(W->ButtonL);
    MoveToCell(Board(), 4, 1); // zone over the submarine
    EXPECT_EQ(CellLook(Board()->Picture, 4, 3), 'x') << Show(Picture());
    MoveToCell(Board(), 1, 1); // the default big ship reaches two columns left
    TGrid expected(10, std::string(10, '.'));
    expected[3][4] = '#';
    EXPECT_EQ(Picture(), expected) << Show(Picture());
    EXPECT_TRUE(Layout().ShipHeld);
    // Back on the board it is drawn again.
    MoveToCell(Board(), 2, 5);
    EXPECT_EQ(CountLook(Picture(), 'o'), 7) << Show(Picture());
}

TEST_F(HandPlacement, TurnsOnlyWhereTheTurnedShipStaysOnTheBoard) {
    Click(W->ButtonT);
    MoveToCell(Board(), 5, 0);
    const TPlacementState before = State();
    PressCell(Board(), 5, 0, Qt::RightButton); // the turned ship would need row -1
    EXPECT_TRUE(State() == before);
    EXPECT_EQ(Edit().Held, TECKOVA);

    PressCell(Board(), 5, 1, Qt::RightButton);
    EXPECT_EQ(Edit().Held, Turned(TECKOVA));
    // A column of three with the extra cell on the left, drawn at the pressed cell.
    const TGrid shown = Picture();
    for (auto [c, r] : {std::pair{5, 0}, {5, 1}, {5, 2}, {4, 1}})
        EXPECT_EQ(shown[r][c], 'o') << c << "," << r;
    EXPECT_EQ(CountLook(shown, 'o'), 4) << Show(shown);

    // It goes down in the orientation it has.
    PressCell(Board(), 5, 1, Qt::LeftButton);
    ASSERT_EQ(Layout().PlacedCount, 1);
    EXPECT_EQ(Layout().Slot(1).Shape, Turned(TECKOVA));
    EXPECT_EQ(Layout().Slot(1).Anchor, At(5, 1));
    TGrid expected(10, std::string(10, '.'));
    expected[0][5] = expected[1][5] = expected[2][5] = expected[1][4] = '#';
    EXPECT_EQ(Picture(), expected) << Show(Picture());

    // Four quarter turns give the default orientation back; a turn needs only the board, not a fit.
    Click(W->ButtonT);
    for (int i = 0; i < 4; ++i)
        PressCell(Board(), 4, 2, Qt::RightButton);
    EXPECT_EQ(Edit().Held, TECKOVA);
}

TEST_F(HandPlacement, RefusedPlaceChangesNothingAndAFreeCellTakesTheShip) {
    PutDown({&THlavni::ButtonM, 0, 0});
    Click(W->ButtonM);
    MoveToCell(Board(), 1, 1);
    const TPlacementState before = State();
    PressCell(Board(), 1, 1, Qt::LeftButton); // touches the first at a corner
    EXPECT_TRUE(State() == before);
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(W->ButtonM->text(), "&Ponorka (1/5)");

    MoveToCell(Board(), 2, 2);
    PressCell(Board(), 2, 2, Qt::LeftButton);
    EXPECT_EQ(Layout().PlacedCount, 2);
    EXPECT_EQ(W->ButtonM->text(), "&Ponorka (2/5)");
    TGrid expected(10, std::string(10, '.'));
    expected[0][0] = expected[2][2] = '#';
    EXPECT_EQ(Picture(), expected) << Show(Picture());
}

TEST_F(HandPlacement, LeftPressWithEmptyHandAndRightPressOnWaterDoNothing) {
    PlaceFleet();
    const TPlacementState before = State();
    PressCell(Board(), 2, 0, Qt::LeftButton);                  // on a ship
    PressCell(Board(), 9, 0, Qt::RightButton);                 // water
    QTest::mousePress(Board(), Qt::MiddleButton, {}, {37, 7}); // middle on a ship
    QTest::mouseRelease(Board(), Qt::MiddleButton, {}, {37, 7});
    EXPECT_TRUE(State() == before);
}

TEST_F(HandPlacement, PickingUpSlotThreeMovesTheLastSlotIntoTheGap) {
    PlaceFleet();
    const TPlacedShip last = Layout().Slot(11);
    // The cross ship of slot 3 lies at C5; press its top arm C4.
    PressCell(Board(), 2, 3, Qt::RightButton);
    EXPECT_TRUE(Layout().ShipHeld);
    EXPECT_EQ(Edit().Held, KRIZKOVA);
    EXPECT_EQ(Layout().PlacedCount, 10);
    EXPECT_EQ(Layout().Slot(3), last);
    EXPECT_EQ(W->ButtonK->text(), "&Střední (1/2)");
    EXPECT_TRUE(W->ButtonK->isEnabled());
    EXPECT_TRUE(W->ButtonSmazat->isEnabled());
    EXPECT_FALSE(W->B1OK->isEnabled());
    EXPECT_FALSE(W->B1SAVE->isEnabled());
    // The old picture is gone and the held ship hangs with its reference cell under the pointer.
    const TGrid shown = Picture();
    for (auto [c, r] : {std::pair{2, 2}, {1, 3}, {2, 3}, {3, 3}, {2, 4}})
        EXPECT_EQ(shown[r][c], 'o') << c << "," << r;
    // Its other cells now lie in the hatched zone of the held ship.
    for (auto [c, r] : {std::pair{1, 4}, {3, 4}, {2, 5}})
        EXPECT_EQ(shown[r][c], '/') << c << "," << r;
    EXPECT_EQ(shown[1][1], 'x') << "the big ship shows through the zone" << Show(shown);

    // Put back where it was, it takes the last slot.
    MoveToCell(Board(), 2, 4);
    PressCell(Board(), 2, 4, Qt::LeftButton);
    EXPECT_EQ(Layout().PlacedCount, 11);
    EXPECT_EQ(Layout().Slot(11), (TPlacedShip{KRIZKOVA, At(2, 4)}));
    EXPECT_EQ(Layout().Slot(3), last);
    EXPECT_TRUE(W->B1OK->isEnabled());
    EXPECT_EQ(Picture(), FleetPicture) << Show(Picture());

    Click(W->B1OK);
    EXPECT_EQ(W->Player1->Cells[8][9].ShipNumber, 3) << "the last slot's submarine took number 3";
    EXPECT_EQ(W->Player1->Cells[2][4].ShipNumber, 11);
}

TEST_F(HandPlacement, PickingUpTheBigShipByItsEndCellMakesThePreviewJump) {
    PlaceFleet();
    PressCell(Board(), 4, 0, Qt::RightButton); // E1: two columns right of the reference cell C1
    EXPECT_EQ(Edit().Held, VELKA);
    EXPECT_EQ(Layout().PlacedCount, 10);
    EXPECT_EQ(W->ButtonL->text(), "&Velká (0/1)");
    EXPECT_TRUE(W->ButtonL->isEnabled());
    const TGrid shown = Picture();
    for (auto [c, r] : {std::pair{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {3, 1}, {5, 1}})
        EXPECT_EQ(shown[r][c], 'o') << c << "," << r << Show(shown);
    EXPECT_EQ(shown[0][0], '.');
    EXPECT_EQ(shown[0][1], '/');
    EXPECT_EQ(shown[1][1], '/');
    EXPECT_EQ(Edit().LastPreview, (TPlacedShip{VELKA, At(4, 0)}));
    // The ship sticks out until the pointer moves: then it follows like any held ship.
    MoveToCell(Board(), 8, 8);
    EXPECT_EQ(CountLook(Picture(), 'o'), 0) << "does not lie on the board there";
}

TEST_F(HandPlacement, DeleteDropsTheHeldShipAndItsTypeCanBeTakenAgain) {
    PlaceFleet();
    PressCell(Board(), 2, 0, Qt::RightButton); // pick up the big ship
    ASSERT_TRUE(Layout().ShipHeld);
    Click(W->ButtonSmazat);
    EXPECT_FALSE(Layout().ShipHeld);
    EXPECT_FALSE(W->ButtonSmazat->isEnabled());
    EXPECT_EQ(Layout().PlacedCount, 10);
    EXPECT_EQ(Layout().PlacedPerType[stVelka], 0);
    for (int k = 1; k <= 10; ++k)
        EXPECT_NE(Layout().Slot(k).Shape, VELKA) << "slot " << k;
    // Without a ship in hand the board ignores moves.
    const TPlacementState before = State();
    MoveToCell(Board(), 2, 0);
    PressCell(Board(), 2, 0, Qt::LeftButton);
    EXPECT_TRUE(State() == before);

    EXPECT_EQ(W->ButtonL->text(), "&Velká (0/1)");
    ASSERT_TRUE(W->ButtonL->isEnabled());
    PutDown({&THlavni::ButtonL, 2, 0});
    EXPECT_EQ(Layout().PlacedCount, 11);
    EXPECT_EQ(W->ButtonL->text(), "&Velká (1/1)");
    EXPECT_FALSE(W->ButtonL->isEnabled());
    EXPECT_TRUE(W->B1OK->isEnabled());
}

TEST_F(HandPlacement, ATypeButtonReplacesTheShipInHand) {
    Click(W->ButtonL);
    PressCell(Board(), 4, 4, Qt::RightButton);
    Click(W->ButtonM);
    EXPECT_EQ(Edit().Held, PONORKA);
    PressCell(Board(), 4, 4, Qt::LeftButton);
    EXPECT_EQ(Layout().PlacedCount, 1);
    EXPECT_EQ(W->ButtonL->text(), "&Velká (0/1)");
    EXPECT_EQ(W->ButtonM->text(), "&Ponorka (1/5)");
}

// The window background and every placement button take the preview away.
TEST_F(HandPlacement, MovingOverTheWindowOrAPlacementButtonRemovesThePreview) {
    PutDown({&THlavni::ButtonM, 4, 4});
    QWidget* targets[] = {W->Client,  W->ButtonL,      W->ButtonK,        W->ButtonT,
                          W->ButtonM, W->ButtonSmazat, W->ButtonGenerate, W->ButtonLoad};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target == W->Client ? std::string("window")
                                         : target->property("text").toString().toStdString());
        Click(W->ButtonM);
        MoveToCell(Board(), 5, 5);
        ASSERT_EQ(CountLook(Picture(), 'o'), 1);
        ASSERT_EQ(CellLook(Board()->Picture, 4, 4), 'x');
        SendMove(target, 3, 3);
        TGrid expected(10, std::string(10, '.'));
        expected[4][4] = '#';
        EXPECT_EQ(Picture(), expected) << Show(Picture());
        EXPECT_TRUE(Layout().ShipHeld);
        // Once removed, further moves over the window draw nothing.
        const QImage removed = Board()->Picture;
        SendMove(target, 4, 4);
        EXPECT_EQ(Board()->Picture, removed);
    }
}

TEST_F(HandPlacement, TheOtherPlayersBoardChangesNothing) {
    PutDown({&THlavni::ButtonM, 0, 0});
    Click(W->ButtonM);
    MoveToCell(Board(), 3, 3);
    TPlacementState before = State();
    MoveToCell(W->Hrac2Pole, 5, 5);
    PressCell(W->Hrac2Pole, 5, 5, Qt::LeftButton);
    PressCell(W->Hrac2Pole, 5, 5, Qt::RightButton);
    PressCell(W->Hrac2Pole, 0, 0, Qt::RightButton);
    EXPECT_TRUE(State() == before);

    // The right player's turn: now the left board is the other one.
    Run([&] { W->ButtonGenerateClick(nullptr); });
    Click(W->B1OK);
    ASSERT_EQ(W->CurrentPlayer(), W->Player2);
    Click(W->ButtonM);
    MoveToCell(W->Hrac2Pole, 3, 3);
    before = State();
    const TCellPos taken = W->Player1->Ships(1).Anchor;
    MoveToCell(W->Hrac1Pole, 6, 6);
    PressCell(W->Hrac1Pole, 6, 6, Qt::LeftButton);
    PressCell(W->Hrac1Pole, taken.Col, taken.Row, Qt::RightButton);
    EXPECT_TRUE(State() == before);
}

// Drags leave the board with positions outside the image; their cells would be outside 0..9 or, just
// left of or above the board, truncate to column or row 0 (a ship in a corner, or a free cell).
// None of them may draw, place, turn or pick up.
struct TOffImage {
    int X, Y;
};
class OffImage : public HandPlacement, public ::testing::WithParamInterface<TOffImage> {};

TEST_P(OffImage, MoveAndPressDoNothing) {
    const auto [x, y] = GetParam();
    PutDown({&THlavni::ButtonM, 0, 0});
    PutDown({&THlavni::ButtonM, 9, 9});
    PutDown({&THlavni::ButtonM, 0, 9});
    PutDown({&THlavni::ButtonM, 9, 0});

    // A held submarine dragged off the board: the preview goes and does not come back.
    Click(W->ButtonM);
    PressCell(Board(), 5, 5, Qt::RightButton); // a press starts the drag; the submarine turns in place
    SendMove(Board(), x, y, Qt::RightButton);
    EXPECT_EQ(CountLook(Picture(), 'o'), 0) << Show(Picture());
    SendMove(Board(), x, y);
    EXPECT_EQ(CountLook(Picture(), 'o'), 0) << Show(Picture());
    const TPlacementState held = State();
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(Board(), b, {}, {x, y});
        QTest::mouseRelease(Board(), b, {}, {x, y});
    }
    EXPECT_TRUE(State() == held) << "nothing placed or turned";

    // With the hand empty a right press there picks nothing up.
    Click(W->ButtonSmazat);
    const TPlacementState empty = State();
    QTest::mousePress(Board(), Qt::RightButton, {}, {x, y});
    QTest::mouseRelease(Board(), Qt::RightButton, {}, {x, y});
    SendMove(Board(), x, y, Qt::RightButton);
    EXPECT_TRUE(State() == empty);
    EXPECT_EQ(Layout().PlacedCount, 4);
}

INSTANTIATE_TEST_SUITE_P(HandPlacement, OffImage,
                         ::testing::Values(TOffImage{-5, 7}, TOffImage{-1, -1}, TOffImage{-14, 140},
                                           TOffImage{140, -3}, TOffImage{-5, 37}, TOffImage{37, -5},
                                           TOffImage{160, 7}, TOffImage{150, 149}, TOffImage{7, 200},
                                           TOffImage{-300, -300}, TOffImage{400, 400}),
                         [](const ::testing::TestParamInfo<TOffImage>& info) {
                             auto part = [](int v) {
                                 return (v < 0 ? "m" : "") + std::to_string(std::abs(v));
                             };
                             return "x" + part(info.param.X) + "_y" + part(info.param.Y);
                         });

// Every shape in every orientation dragged across and beyond all four edges: a preview only while
// the pointer is on the image and the whole ship lies on the board.
TEST_F(HandPlacement, HeldShipsDraggedBeyondEveryEdge) {
    for (QPushButton* type : {W->ButtonL, W->ButtonK, W->ButtonT, W->ButtonM}) {
        Click(type);
        for (int turn = 0; turn < 4; ++turn) {
            for (int a = -20; a <= 170; a += 10)
                for (int b : {-20, -1, 0, 7, 75, 149, 150, 170})
                    for (auto [x, y] : {std::pair{a, b}, {b, a}}) {
                        SendMove(Board(), x, y, Qt::LeftButton);
                        const bool onImage = x >= 0 && x < 150 && y >= 0 && y < 150;
                        const bool lies = onImage && ShapeOnBoard(Edit().Held, x / 15, y / 15);
                        ASSERT_EQ(!Edit().PreviewErased, lies) << x << "," << y << " turn " << turn;
                        if (lies) {
                            ASSERT_EQ(Edit().LastPreview, (TPlacedShip{Edit().Held, At(x / 15, y / 15)}));
                        }
                    }
            PressCell(Board(), 4, 4, Qt::RightButton);
        }
    }
    EXPECT_EQ(Layout().PlacedCount, 0);
}

} // namespace

// ---------------------------------------------------------------- Generuj over a hand-made layout

TEST_F(HandPlacement, GenerateOverShipsByHandAndAPreviewShowsOnlyTheNewFleet) {
    for (int i = 0; i < 3; ++i)
        PutDown(Fleet[i]);
    Click(W->ButtonT);
    MoveToCell(Board(), 5, 1); // a preview with its hatch over the Velká's cells
    ASSERT_GT(CountLook(Picture(), 'o'), 0);
    ASSERT_GT(CountLook(Picture(), 'x'), 0) << Show(Picture());

    Click(W->ButtonGenerate);

    ASSERT_EQ(Layout().PlacedCount, 11);
    EXPECT_FALSE(Layout().ShipHeld);
    TGrid expected(10, std::string(10, '.'));
    for (int slot = 1; slot <= 11; ++slot) {
        const TPlacedShip& ship = Layout().Slot(slot);
        for (int i = 1; i <= ship.Shape.CellCount; ++i)
            expected[ship.Anchor.Row + ship.Shape.RowOffset(i)][ship.Anchor.Col + ship.Shape.ColOffset(i)] =
                '#';
    }
    EXPECT_EQ(Picture(), expected) << "the new fleet alone, no old ship, preview or hatch" << Show(Picture());
    EXPECT_EQ(Captions(), QStringList({QStringLiteral("&Velká (1/1)"), QStringLiteral("&Střední (2/2)"),
                                       QStringLiteral("&Malá (3/3)"), QStringLiteral("&Ponorka (5/5)")}));
    for (QPushButton* type : {W->ButtonL, W->ButtonK, W->ButtonT, W->ButtonM})
        EXPECT_FALSE(type->isEnabled());
    EXPECT_FALSE(W->ButtonSmazat->isEnabled());
    EXPECT_TRUE(W->B1OK->isEnabled());
    EXPECT_TRUE(W->B1SAVE->isEnabled());

    // The empty hand draws nothing where the pointer goes next.
    MoveToCell(Board(), 0, 9);
    EXPECT_EQ(Picture(), expected) << Show(Picture());
}

// ---------------------------------------------------------------- a double click with a ship in hand

namespace {
// What a widget receives for a double click: the second press comes as the double-click event.
void DoubleClickOnBoard(TImage* board, int col, int row, Qt::MouseButton button) {
    const QPointF at(col * 15 + 7, row * 15 + 7);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        QMouseEvent event(type, at, board->mapToGlobal(at), button, down ? button : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(board, &event);
    }
}
} // namespace

TEST_F(HandPlacement, DoubleClickWithAShipInHand) {
    // Right: each press turns the ship, so it ends turned twice, without a message.
    Click(W->ButtonL);
    MoveToCell(Board(), 4, 4);
    DoubleClickOnBoard(Board(), 4, 4, Qt::RightButton);
    EXPECT_TRUE(Layout().ShipHeld);
    EXPECT_EQ(Edit().Held, Turned(Turned(VELKA)));
    EXPECT_NE(Edit().Held, VELKA);
    EXPECT_TRUE(Boxes.empty()) << Messages().join('|').toStdString();
    Click(W->ButtonSmazat);

    // Left: the first press puts the ship down; the second shows the hint, with the ship already placed,
    // and, the hand being empty, places nothing more.
    int placedWhenShown = -1;
    SetMessageHook([&](TMessageKind, const QString& text) {
        Boxes.push_back({TMessageKind::Message, text});
        placedWhenShown = Layout().PlacedCount;
        return true;
    });
    Click(W->ButtonM);
    MoveToCell(Board(), 2, 2);
    DoubleClickOnBoard(Board(), 2, 2, Qt::LeftButton);
    EXPECT_EQ(Layout().PlacedCount, 1);
    EXPECT_FALSE(Layout().ShipHeld);
    EXPECT_EQ(Layout().Slot(1).Anchor, At(2, 2));
    EXPECT_EQ(Messages(), QStringList({QStringLiteral("Loď vyber tlačítkem jejího typu, levým tlačítkem myši "
                                                      "ji polož a pravým otoč. Až budou všechny lodě na svém "
                                                      "místě, potvrď je tlačítkem OK.")}));
    EXPECT_EQ(placedWhenShown, 1);
}
