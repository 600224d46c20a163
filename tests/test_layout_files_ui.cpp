// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Layout files through the real window: the save and load buttons of the placing player, with the
// file dialogs answered by the test.
#include "layouts/Generator.h"
#include "layouts/LayoutFile.h"
#include "model/Random.h"
#include "model/ShipShape.h"
#include "model/GameRules.h"
#include "placement/ui/THrac.h"
#include "placement/ui/BoardDrawing.h"
#include "placement/EditLayout.h"
#include "tests/UiFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The exact texts the player sees. The tests compare whole messages, so new wording in the program
// has to be repeated here.
const QString BadFile = QStringLiteral("Nelze nahrát. Špatný soubor!");
const QString SavedWithCorners = QStringLiteral("Nelze nahrát. Uloženo v nastavení s dotýkáním rohů!");

// For types without pointers or padding, where equal content means equal bytes. It serves the
// record as well as its arrays and the ship in hand.
template <typename T> QByteArray BytesOf(const T& value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof(value));
}

// A whole fleet under the square rule, as the game would save it, made before the game starts.
QByteArray SquareRuleFleetFile(int seed) {
    // The seed makes the file the same in every run. The layout is a local one and the zone is
    // passed in, so the fleet depends neither on the window nor on its corner setting.
    RandomSource().Seed(seed);
    TEditLayout layout;
    GenerateFleet(layout, ZoneFor(false));
    return BytesOf(BuildLayoutRecord(layout, false));
}

// Everything the player sees or the next action depends on while placing.
struct TPlacementView {
    // The edit layout followed by the ship in hand, as raw bytes.
    QByteArray Layout;
    // QImage shares its pixels until one side is painted on, so this stays a snapshot when the
    // board is drawn again.
    QImage Picture;
    // One entry per button with caption, enabled state and visibility, so a failed comparison
    // names the button that differs.
    QStringList Buttons;
};

// The board shows exactly the ships of the record in black, and no preview or zone colours.
::testing::AssertionResult ShowsOnly(const QImage& picture, const QByteArray& file) {
    TLayoutFileRecord record;
    std::memcpy(&record, file.constData(), sizeof(record));
    bool ship[10][10] = {};
    for (const TPlacedShip& s : record.Slots)
        for (int i = 1; i <= s.Shape.CellCount; ++i)
            ship[s.Anchor.Col + s.Shape.ColOffset(i)][s.Anchor.Row + s.Shape.RowOffset(i)] = true;
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row) {
            // Cells are 15 pixels wide and the middle is at offset 7, so column 4, row 4 is read
            // at (67, 67). The message names that cell E5.
            const QRgb centre = picture.pixel(col * 15 + 7, row * 15 + 7);
            if ((centre == qRgb(0, 0, 0)) != ship[col][row])
                return ::testing::AssertionFailure()
                       << "cell " << char('A' + col) << row + 1
                       << (ship[col][row] ? " should" : " should not") << " show a ship";
        }
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Black, white and grey have three equal channels. Any other pixel belongs to a
            // preview or a zone colour, which must be gone once a layout has been loaded.
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return ::testing::AssertionFailure() << "coloured pixel at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

} // namespace

class LayoutFilesUi : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked about here before going on.
        if (HasFatalFailure()) return;
        // Made anew for each test, so a test may alter its own copy of the bytes freely.
        Fleet = SquareRuleFleetFile(2024);
    }

    // A new game in which the left person places, optionally with corner contact allowed.
    void StartPlacement(bool corners = false) {
        // The rule is changed before the new game is started, so that the placement begins under
        // it.
        if (corners) W->DotekRohy1->trigger();
        W->NovaHra1->trigger();
        ASSERT_TRUE(W->ButtonLoad->isVisible());
        ASSERT_EQ(W->CurrentPlayer(), W->Player1);
        // Boxes that came up while the game was starting are dropped; from here on the list holds
        // what the test itself causes.
        Boxes.clear();
    }
    // The VELKA put down by hand at E5 and a submarine in hand over the board.
    void PlaceSomeByHand() {
        TImage* board = W->Hrac1Pole;
        Click(W->ButtonL);
        MoveToCell(board, 4, 4);
        PressCell(board, 4, 4, Qt::LeftButton);
        Click(W->ButtonM);
        // Moving over the board without pressing keeps the submarine in hand and has it previewed
        // at A10.
        MoveToCell(board, 0, 9);
        ASSERT_EQ(Layout().PlacedCount, 1);
        ASSERT_TRUE(Layout().ShipHeld);
    }
    // The program started again in the same directory, for the next round of a table.
    void Restart() {
        delete W;
        W = new THlavni();
        // Stopped so that the program does nothing by itself between two steps of a test.
        W->Timer1->stop();
        // Widgets count as visible only inside a window that is shown, and both StartPlacement and
        // View ask for visibility.
        W->show();
    }
    void Load(const QString& path) {
        // The answer has to be in place before the click, because the click opens the dialog and
        // runs the whole load before it returns.
        DialogFiles = {path};
        Click(W->ButtonLoad);
    }
    void Save(const QString& path) {
        DialogFiles = {path};
        // Goes through the player whose turn it is, so the same helper saves from the left and
        // from the right side.
        Click(W->CurrentPlayer()->SaveButton);
    }
    // With the default name a later call overwrites the earlier file, which suits tests that load
    // one file per round.
    QString FleetPath(const QByteArray& bytes, const QString& name = QStringLiteral("fleet.nl")) {
        WriteBytes(PathIn(name), bytes);
        return PathIn(name);
    }

    TPlacementView View() const {
        TPlacementView view;
        // The ship in hand is stored outside the layout, so it is added to notice a load that
        // changes it.
        view.Layout = BytesOf(Layout()) + BytesOf(Edit().Held);
        view.Picture = W->CurrentPlayer()->Board->Picture;
        // The buttons of both players are listed, so a load that enables something on the wrong
        // side is noticed too.
        for (QPushButton* b : {W->ButtonL, W->ButtonK, W->ButtonT, W->ButtonM, W->ButtonSmazat,
                               W->ButtonGenerate, W->ButtonLoad, W->B1OK, W->B1SAVE, W->B2OK, W->B2SAVE})
            view.Buttons << QStringLiteral("%1 %2 %3")
                                .arg(b->text(), b->isEnabled() ? "enabled" : "disabled",
                                     b->isVisible() ? "shown" : "hidden");
        return view;
    }
    // Takes a new view and compares it part by part, so the report tells whether the layout, the
    // picture or a button changed. It also serves to show that a load led back to an earlier
    // state.
    void ExpectUnchanged(const TPlacementView& before) {
        const TPlacementView after = View();
        EXPECT_EQ(after.Layout, before.Layout) << "the edit layout changed";
        // Compared with == inside EXPECT_TRUE, so a failure prints the short message instead of
        // image data.
        EXPECT_TRUE(after.Picture == before.Picture) << "the board picture changed";
        EXPECT_EQ(after.Buttons, before.Buttons);
    }
    // The slots and zone counts must match the file byte for byte, while the numbers placed must
    // be those of a full fleet. The file has to hold at least 288 bytes, as the record is copied
    // out of it without looking at its length.
    void ExpectLoaded(const QByteArray& file) {
        TLayoutFileRecord record;
        std::memcpy(&record, file.constData(), sizeof(record));
        EXPECT_EQ(BytesOf(Layout().PlacedShips), BytesOf(record.Slots));
        EXPECT_EQ(BytesOf(Layout().ZoneCounts), BytesOf(record.ZoneCounts));
        EXPECT_EQ(Layout().PlacedCount, 11);
        for (int t = 0; t < ShipTypeCount; ++t)
            EXPECT_EQ(Layout().PlacedPerType[t], FleetCounts[t]);
        EXPECT_FALSE(Layout().ShipHeld);
        // The picture is checked against the file and not against the layout, so a load that
        // stores the ships but does not redraw the board fails here.
        EXPECT_TRUE(ShowsOnly(W->CurrentPlayer()->Board->Picture, file));
    }

    QByteArray Fleet;
};

TEST_F(LayoutFilesUi, SavedLayoutLoadsBackToTheSameSlotsZonesAndPicture) {
    StartPlacement();
    // An older, longer file of the same name is replaced without a question.
    WriteBytes(PathIn("mine.nl"), QByteArray(400, '\x55'));
    Click(W->ButtonGenerate);
    // Taken before saving, so the comparison at the end covers the save as well as the load.
    const TPlacementView generated = View();
    Save(PathIn("mine.nl"));
    const QByteArray saved = ReadBytes(PathIn("mine.nl"));
    ASSERT_EQ(saved.size(), 288);
    EXPECT_EQ(saved[0], '\0') << "saved without corner contact";
    // The flag takes byte 0, the 11 slots of 17 bytes take bytes 1 to 187, and the 100 zone counts
    // follow from byte 188.
    EXPECT_EQ(saved.mid(1, 187), BytesOf(Layout().PlacedShips));
    EXPECT_EQ(saved.mid(188, 100), BytesOf(Layout().ZoneCounts));

    // Puts another fleet on the board. Without it, a load that did nothing would pass the final
    // comparison.
    Click(W->ButtonGenerate);
    ASSERT_FALSE(View().Picture == generated.Picture) << "the second fleet should look different";
    Load(PathIn("mine.nl"));
    ExpectUnchanged(generated);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(LayoutFilesUi, SavingWithCornerContactSetsTheFlag) {
    StartPlacement(true);
    Click(W->ButtonGenerate);
    Save(PathIn("corners.nl"));
    const QByteArray saved = ReadBytes(PathIn("corners.nl"));
    ASSERT_EQ(saved.size(), 288);
    // Exactly 1 is written, although any other non-zero value would be read the same way.
    EXPECT_EQ(saved[0], '\1');
}

TEST_F(LayoutFilesUi, LoadReplacesShipsPlacedByHandAndDropsTheOneInHand) {
    StartPlacement();
    PlaceSomeByHand();
    // With one ship of 11 placed the turn cannot be ended yet. The next test shows the button
    // enabled after a load.
    EXPECT_FALSE(W->B1OK->isEnabled());
    Load(FleetPath(Fleet));
    EXPECT_TRUE(Boxes.empty());
    ExpectLoaded(Fleet);

    // The dropped ship cannot come back as a twelfth one.
    const QImage loaded = W->Hrac1Pole->Picture;
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row) {
            // A count of 0 means the cell lies outside the zones of all ships, so a submarine
            // still in hand could be put down there. Trying each of these cells shows that nothing
            // is left to place.
            if (Layout().ZoneCounts[col][row] != 0) continue;
            MoveToCell(W->Hrac1Pole, col, row);
            PressCell(W->Hrac1Pole, col, row, Qt::LeftButton);
        }
    EXPECT_EQ(Layout().PlacedCount, 11);
    EXPECT_FALSE(Layout().ShipHeld);
    // Moving over the cells must not have drawn a preview either, which a ship in hand would
    // cause.
    EXPECT_TRUE(W->Hrac1Pole->Picture == loaded);
}

TEST_F(LayoutFilesUi, AfterALoadOnlyEndingOrSavingIsOffered) {
    StartPlacement();
    PlaceSomeByHand();
    Load(FleetPath(Fleet));
    // The & marks the shortcut letter and is part of the button text. The numbers are ships placed
    // and ships in the fleet, so all four types have to read as complete.
    const std::pair<QPushButton*, const char*> full[] = {{W->ButtonL, "&Velká (1/1)"},
                                                         {W->ButtonK, "&Střední (2/2)"},
                                                         {W->ButtonT, "&Malá (3/3)"},
                                                         {W->ButtonM, "&Ponorka (5/5)"}};
    for (const auto& [button, caption] : full) {
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(button->isEnabled()) << caption;
    }
    EXPECT_FALSE(W->ButtonSmazat->isEnabled());
    EXPECT_TRUE(W->B1OK->isEnabled());
    EXPECT_TRUE(W->B1SAVE->isEnabled());
    // A loaded layout is not final: the player may replace it with another file or a generated
    // fleet before ending the turn.
    EXPECT_TRUE(W->ButtonLoad->isEnabled());
    EXPECT_TRUE(W->ButtonGenerate->isEnabled());
}

TEST_F(LayoutFilesUi, TheRightPlayerLoadsOntoTheRightBoard) {
    StartPlacement();
    // The left player needs a complete fleet before B1OK can be used to hand over to the right
    // player.
    Click(W->ButtonGenerate);
    const QImage left = W->Hrac1Pole->Picture;
    Click(W->B1OK);
    ASSERT_EQ(W->CurrentPlayer(), W->Player2);
    Load(FleetPath(Fleet));
    // Looks at the current player's layout and board, which now belong to the right side.
    ExpectLoaded(Fleet);
    EXPECT_TRUE(W->B2OK->isEnabled());
    EXPECT_TRUE(W->B2SAVE->isEnabled());
    EXPECT_TRUE(W->Hrac1Pole->Picture == left) << "the left board is not touched";
}

// Only the first 288 bytes count; fewer is a bad file.
TEST_F(LayoutFilesUi, FileLength) {
    struct TCase {
        int Length;
        bool Loads;
    };
    const TCase cases[] = {{0, false}, {287, false}, {288, true}, {300, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Length);
        StartPlacement();
        PlaceSomeByHand();
        // The fleet grows to 300 bytes, then each case cuts it down. At 287 the last zone count is
        // missing, at 288 the fleet is exactly whole, and at 300 there are 12 foreign bytes at the
        // end which must have no effect.
        QByteArray bytes = Fleet + QByteArray(12, '\x7F');
        bytes.truncate(c.Length);
        const TPlacementView before = View();
        Load(FleetPath(bytes));
        if (c.Loads) {
            EXPECT_TRUE(Boxes.empty());
            ExpectLoaded(Fleet);
        } else {
            // Exactly one box with the text for a bad file. The length is judged before anything
            // is taken over, so the ship in hand and the preview stay.
            EXPECT_EQ(Messages(), QStringList{BadFile});
            ExpectUnchanged(before);
        }
        // The next round starts a game afresh.
        Restart();
    }
}

struct TCornerCase {
    const char* Name;
    uint8_t Flag;
    bool CornersNow;
    bool Loads;
};
// GoogleTest finds this function by the type of the parameter and prints the case name with a
// failure instead of the raw bytes.
void PrintTo(const TCornerCase& c, std::ostream* os) {
    *os << c.Name;
}

// Takes over all helpers of the placement tests and adds the parameter, so each flag case runs as
// a test of its own with a new window.
class LayoutCornerFlagUi : public LayoutFilesUi, public ::testing::WithParamInterface<TCornerCase> {};

TEST_P(LayoutCornerFlagUi, LoadsOnlyUnderARuleThatAllowsIt) {
    const TCornerCase& c = GetParam();
    StartPlacement(c.CornersNow);
    PlaceSomeByHand();
    QByteArray file = Fleet;
    // Just the flag is changed. The ships were made under the square rule and satisfy both rules,
    // so the flag and the present setting alone decide.
    file[0] = char(c.Flag);
    const TPlacementView before = View();
    Load(FleetPath(file));
    if (c.Loads) {
        EXPECT_TRUE(Boxes.empty());
        // Zone counts stay as stored, also those of the square rule under corner contact.
        ExpectLoaded(file);
    } else {
        // This refusal has its own message, which tells the player that the setting is the
        // obstacle and not a damaged file.
        EXPECT_EQ(Messages(), QStringList{SavedWithCorners});
        ExpectUnchanged(before);
    }
}

// The names become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Flags, LayoutCornerFlagUi,
                         ::testing::Values(TCornerCase{"SavedWithout_NowWithout", 0, false, true},
                                           TCornerCase{"SavedWithout_NowWith", 0, true, true},
                                           TCornerCase{"SavedWith_NowWithout", 1, false, false},
                                           TCornerCase{"SavedWith_NowWith", 1, true, true},
                                           TCornerCase{"AnyNonZeroFlag_NowWithout", 0x80, false, false},
                                           TCornerCase{"AnyNonZeroFlag_NowWith", 0x80, true, true}),
                         [](const ::testing::TestParamInfo<TCornerCase>& info) { return info.param.Name; });

// Slots the game could not have saved would make later placement read or write beyond the slots or
// the board: such files are refused as bad files. A slot without cells is harmless and taken over.
TEST_F(LayoutFilesUi, SlotLimits) {
    struct TCase {
        const char* Name;
        int Offset; // in the file
        char Value;
        bool Loads;
    };
    // A slot is 17 bytes and the first begins after the flag, so slot 11 starts at byte 171. Its
    // anchor column is at 171 + 15 = 186 and its row at 187, the last byte before the zone counts.
    const int slot1 = 1, slot11 = 1 + 17 * 10;
    const TCase cases[] = {
        {"cell count 9", slot1, 9, false},
        {"anchor column off the board", slot11 + 15, 10, false},
        {"anchor row off the board", slot11 + 16, char(200), false},
        {"a slot without cells", slot11, 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        StartPlacement();
        PlaceSomeByHand();
        QByteArray file = Fleet;
        // One byte differs from a good file, so a refusal can be traced to that byte. The value
        // 200 is stored as a negative char but stands for row 200 when read as an unsigned byte.
        file[c.Offset] = c.Value;
        const TPlacementView before = View();
        Load(FleetPath(file));
        if (c.Loads) {
            EXPECT_TRUE(Boxes.empty());
            // The emptied slot is kept as it is in the file and still counts as a placed ship, so
            // the total stays at 11. Its old zone counts remain too, which is accepted because
            // counts may be higher than needed.
            EXPECT_EQ(BytesOf(Layout().PlacedShips), file.mid(1, 187));
            EXPECT_EQ(Layout().PlacedCount, 11);
        } else {
            EXPECT_EQ(Messages(), QStringList{BadFile});
            ExpectUnchanged(before);
        }
        Restart();
    }
}

TEST_F(LayoutFilesUi, CancelledLoadChangesNothing) {
    StartPlacement();
    PlaceSomeByHand();
    const TPlacementView before = View();
    // A null string answers the dialog as if the player had cancelled it.
    DialogFiles = {QString()};
    Click(W->ButtonLoad);
    // The answer has been used up, which proves that the dialog was really reached. Otherwise the
    // unchanged view would say little.
    EXPECT_TRUE(DialogFiles.empty()) << "the dialog was asked";
    EXPECT_TRUE(Boxes.empty());
    ExpectUnchanged(before);
}

TEST_F(LayoutFilesUi, CancelledSaveWritesNothing) {
    StartPlacement();
    Click(W->ButtonGenerate);
    const TPlacementView before = View();
    DialogFiles = {QString()};
    Click(W->B1SAVE);
    EXPECT_TRUE(DialogFiles.empty()) << "the dialog was asked";
    // The two settings files are all that may be in the directory. The listing is sorted by name,
    // so the order here matters.
    EXPECT_EQ(QDir(WorkDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"flotix.cfg", "flotix2.cfg"}));
    EXPECT_TRUE(Boxes.empty());
    ExpectUnchanged(before);
}

TEST_F(LayoutFilesUi, FileThatCannotBeOpenedReachesTheErrorBox) {
    // A folder with the name of a layout file: it exists, but it cannot be opened for reading as a
    // file.
    ASSERT_TRUE(QDir(WorkDir()).mkdir(QStringLiteral("folder.nl")));
    for (const char* name : {"missing.nl", "folder.nl"}) {
        SCOPED_TRACE(name);
        StartPlacement();
        PlaceSomeByHand();
        const TPlacementView before = View();
        Load(PathIn(QString::fromLatin1(name)));
        // Checked with ASSERT because the next line reads the first entry of the list.
        ASSERT_EQ(Boxes.size(), 1u);
        // A file that cannot be opened is an error of its own kind and differs from the refusal of
        // a file with bad content. The placement must survive it unchanged all the same.
        EXPECT_EQ(Boxes[0].Kind, TMessageKind::Error);
        ExpectUnchanged(before);
        Restart();
    }
}

TEST_F(LayoutFilesUi, FileThatCannotBeWrittenReachesTheErrorBox) {
    StartPlacement();
    Click(W->ButtonGenerate);
    const TPlacementView before = View();
    // The folder does not exist and saving does not create it. The failed save has to leave the
    // fleet on the board, so the player can try another place.
    Save(PathIn(QStringLiteral("no such folder/fleet.nl")));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Kind, TMessageKind::Error);
    ExpectUnchanged(before);
}

TEST_F(LayoutFilesUi, DialogsOfferLayoutFilesFromAFixedDirectory) {
    for (TFileDialog* dialog : {W->SaveDialogNL, W->OpenDialogNL}) {
        EXPECT_EQ(dialog->DefaultExt, QStringLiteral("nl"));
        // The filter is a chain of description and pattern pairs separated by |, here one pair for
        // layout files and one for all files.
        EXPECT_EQ(dialog->Filter,
                  QStringLiteral("uložené nastavení lodí (*.nl)|*.nl|všechny soubory (*.*)|*.*"));
        // An absolute and existing directory keeps the dialogs independent of the directory the
        // program was started from.
        EXPECT_TRUE(QDir::isAbsolutePath(dialog->InitialDir)) << dialog->InitialDir.toStdString();
        EXPECT_TRUE(QFileInfo(dialog->InitialDir).isDir()) << dialog->InitialDir.toStdString();
    }
    EXPECT_EQ(W->SaveDialogNL->Kind, TFileDialog::Save);
    EXPECT_EQ(W->OpenDialogNL->Kind, TFileDialog::Open);
    // Both begin in the same place, so a saved layout is at hand when it is to be loaded.
    EXPECT_EQ(W->SaveDialogNL->InitialDir, W->OpenDialogNL->InitialDir);
}

// ---------------------------------------------------------------- the real file dialogs

namespace {

// What a person met in Qt's own (non-native) file dialog: the names listed after choosing a filter,
// the filters offered, and any box that came up on top of it.
struct TDialogRun {
    bool Accepted = false;
    QString FileName;
    QStringList Listed;
    QStringList Filters;
    // Texts of questions or warnings raised over the file dialog, such as one about replacing a
    // file. The test below expects none.
    QStringList BoxesOnTop;
};

// Reads the list from inside Qt's dialog by the object name Qt gives it. While the view or its
// model is missing the result is empty, which the caller takes as not ready yet.
QStringList ListedNames(QFileDialog* dialog) {
    QStringList names;
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    if (!view || !view->model()) return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QModelIndex index = view->model()->index(row, 0, root);
        // Entries the filter excludes may stay in the model as disabled ones, so only those that
        // can be chosen count.
        if (index.flags() & Qt::ItemIsEnabled) names << index.data().toString();
    }
    // The order of the view does not matter to the tests; sorting makes the result comparable with
    // a fixed list.
    names.sort();
    return names;
}

// Runs the dialog modally: picks the filter at `filterIndex` with the keyboard, waits until the
// listing shows `waitFor` (bounded), then types `typed` and presses Enter.
TDialogRun RunRealDialog(TFileDialog* fileDialog, int filterIndex, const QString& waitFor,
                         const QString& typed) {
    TDialogRun run;
    QElapsedTimer clock;
    clock.start();
    // 0 means the filter is still to be chosen, 1 that the new listing is awaited, 2 that the name
    // has been entered.
    int step = 0;
    QTimer driver;
    // Execute does not return until the dialog is closed, so the steps run from a timer in the
    // dialog's own event loop. The captured locals outlive the dialog, and the timer is stopped
    // before the function returns.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A message box lies above the file dialog and is then the active modal widget, so it is
        // dealt with first. Its text is noted and it is turned down, as the file dialog cannot go
        // on beneath it.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            run.BoxesOnTop << box->text();
            box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return;
        // Whatever is listed by then is kept, so the failed comparison shows how far the dialog
        // got. Being rejected, the run also fails the test for acceptance.
        if (clock.elapsed() > 10'000) { // the listing never came: give up rather than hang
            run.Listed = ListedNames(dialog);
            dialog->reject();
            return;
        }
        // Object names inside Qt's own dialog; a native dialog has no such children. If one is not
        // there yet, the next tick tries again.
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!combo || !edit) return;
        if (step == 0) {
            for (int i = 0; i < combo->count(); ++i)
                run.Filters << combo->itemText(i);
            combo->setFocus();
            // Key presses act like a person and make the combo box report a choice, which
            // setCurrentIndex would not do in full. From index 0 to filter 1 this is a single
            // Key_Down; if the filter is already current, no key is sent.
            for (int i = combo->currentIndex(); i < filterIndex; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
            // The listing is filled in the background, so it is not read in this same tick.
            step = 1;
        } else if (step == 1 && ListedNames(dialog).contains(waitFor)) {
            run.Listed = ListedNames(dialog);
            edit->setText(typed);
            QTest::keyClick(edit, Qt::Key_Return);
            step = 2;
        }
    });
    driver.start(20);
    // Without the hook that answers dialogs for the other tests, Execute opens the real one.
    SetFileDialogHook(nullptr);
    run.Accepted = fileDialog->Execute(nullptr);
    driver.stop();
    run.FileName = fileDialog->FileName;
    return run;
}

} // namespace

TEST_F(LayoutFilesUi, RealDialogsListEveryFileUnderAllFilesAndTakeAnyName) {
    // A folder of its own, so that the settings files in the working directory do not turn up in
    // the listing.
    QDir(WorkDir()).mkdir(QStringLiteral("soubory"));
    const QString folder = PathIn(QStringLiteral("soubory"));
    for (const char* name : {"bez_tecky", "flotila.nl", "zapis.txt"})
        WriteBytes(folder + '/' + QString::fromLatin1(name), QByteArray("x"));
    // In sorted order, as ListedNames returns them.
    const QStringList everything = {QStringLiteral("bez_tecky"), QStringLiteral("flotila.nl"),
                                    QStringLiteral("zapis.txt")};
    const QStringList filters = {QStringLiteral("uložené nastavení lodí (*.nl)"),
                                 QStringLiteral("všechny soubory (*.*)")};

    struct TCase {
        const char* Name;
        TFileDialog* Dialog;
        int Filter;
        // A name that tells when the chosen filter has taken effect: bez_tecky and zapis.txt are
        // not listed under the layout filter, so seeing one of them proves that the listing is the
        // new one.
        const char* WaitFor;
        const char* Typed;
        QStringList Listed;
        const char* Chosen; // in the folder
    };
    // The default suffix is added to a name without a dot that does not exist yet, so nova becomes
    // nova.nl. The existing bez_tecky is taken as typed, and nikde.txt keeps its own suffix. The
    // open dialog also accepts names that are not there; the failure then comes when the file is
    // opened.
    const TCase cases[] = {
        {"open, layouts",
         W->OpenDialogNL,
         0,
         "flotila.nl",
         "flotila.nl",
         {QStringLiteral("flotila.nl")},
         "flotila.nl"},
        {"open, all files", W->OpenDialogNL, 1, "bez_tecky", "bez_tecky", everything, "bez_tecky"},
        {"open, a name that is not there", W->OpenDialogNL, 1, "bez_tecky", "nikde.txt", everything,
         "nikde.txt"},
        {"open, a name without a dot that is not there", W->OpenDialogNL, 1, "bez_tecky", "nova", everything,
         "nova.nl"},
        {"save, all files, default suffix", W->SaveDialogNL, 1, "bez_tecky", "nova", everything, "nova.nl"},
        {"save over a file, no question", W->SaveDialogNL, 1, "zapis.txt", "zapis.txt", everything,
         "zapis.txt"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Dialog->InitialDir = folder;
        // The two dialogs are used for several cases, so the name chosen in the case before has to
        // be cleared.
        c.Dialog->FileName.clear();
        const TDialogRun run =
            RunRealDialog(c.Dialog, c.Filter, QString::fromLatin1(c.WaitFor), QString::fromLatin1(c.Typed));
        EXPECT_EQ(run.Filters.join('|').toStdString(), filters.join('|').toStdString());
        // Joined into one text so that a failure prints the complete lists side by side.
        EXPECT_EQ(run.Listed.join('|').toStdString(), c.Listed.join('|').toStdString());
        // Neither a missing file nor one about to be overwritten may raise a question.
        EXPECT_TRUE(run.BoxesOnTop.isEmpty()) << run.BoxesOnTop.join('|').toStdString();
        EXPECT_TRUE(run.Accepted);
        // Both sides are turned into absolute paths, so a different way of writing the same path
        // does not matter.
        EXPECT_EQ(QFileInfo(run.FileName).absoluteFilePath().toStdString(),
                  QFileInfo(folder + '/' + QString::fromLatin1(c.Chosen)).absoluteFilePath().toStdString());
    }
}
