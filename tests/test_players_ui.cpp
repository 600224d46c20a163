// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays each side: the kind items of the Players menu, the default names they give, renaming
// with the name dialog, and a computer's fleet placed without asking anybody.
#include "forms/UnitJmeno.h"
#include "placement/ui/THrac.h"
#include "tests/UiFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// A rename has to reach both the record and the label on the window, so names are always checked
// in both. The name dialog blocks its caller, which is why its answer is arranged before it is
// opened.
class PlayersUi : public UiFixture {
  protected:
    void ExpectNames(const QString& left, const QString& right) {
        EXPECT_EQ(W->Player1->Name, left);
        EXPECT_EQ(W->LabelHrac1->text(), left);
        EXPECT_EQ(W->Player2->Name, right);
        EXPECT_EQ(W->LabelHrac2->text(), right);
    }

    // Answers the name dialog once it is open; whatever the answer leaves open is cancelled, so a
    // refused close can never hang the test.
    void AnswerNameDialog(std::function<void(TJmenoForm*)> answer) {
        // Cleared first, so that a dialog seen earlier cannot count for this call.
        DialogShown = false;
        // The timer fires as soon as an event loop runs, which is the dialog's own loop once it is
        // open. The answer is captured by value because this function has returned by then.
        QTimer::singleShot(0, [this, answer] {
            DialogShown = JmenoForm->isVisible();
            if (DialogShown) answer(JmenoForm);
            if (JmenoForm->isVisible()) JmenoForm->reject();
        });
    }
    void TypeAndPress(TJmenoForm* form, const QString& text, QPushButton* button) {
        // Replaces the offered name as a whole, where typed keys would be added to it.
        form->EJmeno->setText(text);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    bool DialogShown = false;
};

TEST_F(PlayersUi, DefaultNamesFollowTheKindsOfBothSides) {
    ExpectNames(QStringLiteral("Hráč 1"), QStringLiteral("Hráč 2"));
    EXPECT_FALSE(W->Game->Demo());
    struct TStep {
        // A pointer to a member, because the table names the menu item without needing the window.
        QAction* THlavni::*Item;
        const char* Left;
        const char* Right;
        bool Demo;
    };
    // Each step starts from the kinds the previous one left. A lone computer is "Počítač"; two are
    // numbered I. and II., and that is also the only case of a demo. When one of them becomes
    // human again, the other loses its number.
    const TStep steps[] = {
        {&THlavni::Pocitac2, "Hráč 1", "Počítač", false},
        {&THlavni::Pocitac1, "Počítač I.", "Počítač II.", true},
        {&THlavni::Clovek1, "Hráč 1", "Počítač", false},
        {&THlavni::Clovek2, "Hráč 1", "Hráč 2", false},
        {&THlavni::Pocitac1, "Počítač", "Hráč 2", false},
        {&THlavni::Pocitac2, "Počítač I.", "Počítač II.", true},
        {&THlavni::Clovek2, "Počítač", "Hráč 2", false},
    };
    for (const TStep& step : steps) {
        QAction* item = W->*step.Item;
        SCOPED_TRACE(item->text().toStdString() + " of side " + std::to_string(GroupIndex(item)));
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        ExpectNames(QString::fromUtf8(step.Left), QString::fromUtf8(step.Right));
        EXPECT_EQ(W->Game->Demo(), step.Demo);
        // The record's kind is compared with the menu's check marks, so the two cannot drift
        // apart.
        EXPECT_EQ(W->Player1->Kind, W->Pocitac1->isChecked() ? pkComputer : pkHuman);
        EXPECT_EQ(W->Player2->Kind, W->Pocitac2->isChecked() ? pkComputer : pkHuman);
        // Exactly one of the two items of a side is checked.
        EXPECT_NE(W->Clovek1->isChecked(), W->Pocitac1->isChecked());
        EXPECT_NE(W->Clovek2->isChecked(), W->Pocitac2->isChecked());
    }
}

TEST_F(PlayersUi, TypedNameSurvivesTheSameKindButAComputerIsRenamedByTheOtherSide) {
    // The kind comes before the names, since a change of kind would overwrite them.
    W->Pocitac2->trigger();
    W->Player1->SetName(QStringLiteral("Karel"));
    W->Player2->SetName(QStringLiteral("Deep Blue"));

    // Choosing the kind a side already has changes nothing of its own.
    W->Pocitac2->trigger();
    ExpectNames(QStringLiteral("Karel"), QStringLiteral("Deep Blue"));

    // Any kind command on the other side names a computer "Počítač" again, even the kind it had.
    W->Clovek1->trigger();
    // The left side was human already, so it keeps "Karel", while the computer on the right loses
    // its typed name although its own kind did not change.
    ExpectNames(QStringLiteral("Karel"), QStringLiteral("Počítač"));
    EXPECT_EQ(W->Player1->Kind, pkHuman);
}

// Name becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct TRenameCase {
    const char* Name;
    int Side;
    bool ByLabel; // a click on the name label instead of the menu item
    const char* Typed;
    bool Ok;
    const char* Expected;
};

class PlayersRenameUi : public PlayersUi, public ::testing::WithParamInterface<TRenameCase> {};

TEST_P(PlayersRenameUi, NameDialogRenamesOnlyOnOk) {
    const TRenameCase& test = GetParam();
    // One side is made a computer so that the test can tell whether renaming changes a kind. The
    // names are set afterwards, as the menu command gives default ones.
    W->Pocitac2->trigger();
    W->Player1->SetName(QStringLiteral("Levý"));
    W->Player2->SetName(QStringLiteral("Pravý"));
    const QString old = test.Side == 1 ? QStringLiteral("Levý") : QStringLiteral("Pravý");

    // Filled while the dialog is open. Capturing it by reference works because the click or menu
    // command returns only after the dialog has closed.
    QString offered;
    AnswerNameDialog([&](TJmenoForm* form) {
        offered = form->EJmeno->text();
        TypeAndPress(form, QString::fromUtf8(test.Typed), test.Ok ? form->BitBtn1 : form->BitBtn2);
        EXPECT_FALSE(form->isVisible());
    });
    if (test.ByLabel)
        Click(test.Side == 1 ? W->LabelHrac1 : W->LabelHrac2);
    else
        (test.Side == 1 ? W->Jmeno1 : W->Jmeno2)->trigger();

    // The checks inside the answer run only if the dialog opened; without this line a dialog that
    // never appeared could go unnoticed there.
    EXPECT_TRUE(DialogShown);
    EXPECT_EQ(offered, old) << "the dialog offers the side's current name";
    const QString expected = QString::fromUtf8(test.Expected);
    // Only the chosen side may change; the other must still have the name set above.
    ExpectNames(test.Side == 1 ? expected : QStringLiteral("Levý"),
                test.Side == 2 ? expected : QStringLiteral("Pravý"));
    EXPECT_EQ(W->Player1->Kind, pkHuman);
    EXPECT_EQ(W->Player2->Kind, pkComputer) << "renaming keeps the kind";
    EXPECT_TRUE(Boxes.empty());
}

// The cases cover both sides, both ways to open the dialog and both buttons. Cancelling with an
// empty field raises no message, a single blank counts as a name, and blanks around a name are
// kept.
INSTANTIATE_TEST_SUITE_P(
    , PlayersRenameUi,
    ::testing::Values(TRenameCase{"LeftByMenu", 1, false, "Karel", true, "Karel"},
                      TRenameCase{"RightByLabel", 2, true, "Žofie Čížková", true, "Žofie Čížková"},
                      TRenameCase{"LeftByLabel", 1, true, "Eva", true, "Eva"},
                      TRenameCase{"CancelKeepsTheName", 1, false, "Karel", false, "Levý"},
                      TRenameCase{"CancelByLabel", 2, true, "", false, "Pravý"},
                      TRenameCase{"SingleBlank", 2, false, " ", true, " "},
                      TRenameCase{"TakenAsTyped", 1, false, "  Eva  ", true, "  Eva  "}),
    [](const ::testing::TestParamInfo<TRenameCase>& info) { return info.param.Name; });

TEST_F(PlayersUi, EmptyNameIsRefusedAndTheDialogStaysOpen) {
    // Refused, then cancelled: the name stays.
    AnswerNameDialog([this](TJmenoForm* form) {
        TypeAndPress(form, QString(), form->BitBtn1);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Messages(), QStringList(QStringLiteral("Není vyplněné jméno!")));
        // The field is still empty here, so Cancel must not run the check that refused OK.
        TypeAndPress(form, QString(), form->BitBtn2);
        EXPECT_FALSE(form->isVisible()) << "Cancel always closes";
    });
    W->Jmeno1->trigger();
    EXPECT_TRUE(DialogShown);
    ExpectNames(QStringLiteral("Hráč 1"), QStringLiteral("Hráč 2"));

    // Refused, then a name typed: it is taken.
    Boxes.clear();
    AnswerNameDialog([this](TJmenoForm* form) {
        TypeAndPress(form, QString(), form->BitBtn1);
        EXPECT_TRUE(form->isVisible());
        TypeAndPress(form, QStringLiteral("Eva"), form->BitBtn1);
        EXPECT_FALSE(form->isVisible());
    });
    W->Jmeno2->trigger();
    ExpectNames(QStringLiteral("Hráč 1"), QStringLiteral("Eva"));
    // The list was cleared before this part, so a single message means that the refusal spoke once
    // and accepting "Eva" said nothing.
    EXPECT_EQ(Messages(), QStringList(QStringLiteral("Není vyplněné jméno!")));
}

TEST_F(PlayersUi, RenamingDuringTheBattleShowsInLaterReports) {
    W->NovaHra1->trigger();
    // The same button generates the fleet for whichever side is placing; each side then confirms
    // with its own OK button.
    Click(W->ButtonGenerate);
    Click(W->B1OK);
    Click(W->ButtonGenerate);
    Click(W->B2OK);
    ASSERT_TRUE(W->Game->InBattle());
    // In battle CurrentPlayer is the side being shot at. The left player shoots first, so it is
    // Player2 here.
    ASSERT_EQ(W->CurrentPlayer(), W->Player2);

    // The target's name label does not react; the menu item always does.
    AnswerNameDialog([](TJmenoForm*) {});
    Click(W->LabelHrac2);
    // No dialog opens, so the waiting timer has to run here. Left pending, it would fire inside
    // the next dialog and cancel it before the real answer.
    QCoreApplication::processEvents();
    EXPECT_FALSE(DialogShown) << "the label of the board under fire is disabled";

    AnswerNameDialog([this](TJmenoForm* form) { TypeAndPress(form, QStringLiteral("Adam"), form->BitBtn1); });
    W->Jmeno1->trigger();
    EXPECT_EQ(W->LabelHrac1->text(), QStringLiteral("Adam"));

    // The left player misses; the right one renames by its label and shoots.
    auto missOn = [this](THrac* target) {
        // Shoots at the first cell without a ship and returns at once. A miss passes the turn, so
        // each call makes exactly one shot and swaps the sides.
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r)
                if (target->Cells[c][r].ShipNumber == 0) return ClickCell(target, c, r);
    };
    missOn(W->Player2);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Adam: "))) << Status().toStdString();
    // Now the left board is under fire, so the right player's label is enabled again and can open
    // the dialog.
    ASSERT_EQ(W->CurrentPlayer(), W->Player1);

    AnswerNameDialog([this](TJmenoForm* form) { TypeAndPress(form, QStringLiteral("Bára"), form->BitBtn1); });
    Click(W->LabelHrac2);
    EXPECT_TRUE(DialogShown);
    ExpectNames(QStringLiteral("Adam"), QStringLiteral("Bára"));
    missOn(W->Player1);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Bára: "))) << Status().toStdString();

    // The give-up question names the player on turn by the new name.
    Answers.push_back(false);
    // The queued answer false declines the question, so the battle must still be going on
    // afterwards.
    W->Konec1->trigger();
    EXPECT_EQ(Messages().back(), QStringLiteral("Adam to vzdává?"));
    EXPECT_TRUE(W->Game->InBattle());
}

struct TComputerSideCase {
    const char* Name;
    int ComputerSide;
};

class PlayersComputerFleetUi : public PlayersUi, public ::testing::WithParamInterface<TComputerSideCase> {};

// The computer's fleet is generated and its OK pressed by the program: the person is the only one asked.
TEST_P(PlayersComputerFleetUi, ComputerPlacesItsFleetAtOnce) {
    const int side = GetParam().ComputerSide;
    (side == 1 ? W->Pocitac1 : W->Pocitac2)->trigger();
    THrac* computer = side == 1 ? W->Player1 : W->Player2;
    THrac* person = computer->Opponent;

    W->NovaHra1->trigger();
    // Exactly one prompt, addressed to the person. With the computer on the left, the side that
    // places first has already finished without a message.
    EXPECT_EQ(Messages(), QStringList(QStringLiteral(" Nyní může zadat lodě ") + person->Name));
    EXPECT_EQ(W->CurrentPlayer(), person);
    EXPECT_TRUE(person->OkButton->isVisible());
    EXPECT_FALSE(computer->OkButton->isVisible());

    Click(W->ButtonGenerate);
    Click(person->OkButton);
    // The prompt and the start of the game make two; a prompt for the computer would be a third.
    EXPECT_EQ(Messages().size(), 2) << "no placement prompt for the computer";
    EXPECT_EQ(Messages().back(), QStringLiteral("Hra může začít …"));
    ASSERT_TRUE(W->Game->InBattle());
    for (THrac* player : {W->Player1, W->Player2}) {
        // Counting on both boards proves that the computer's fleet is complete: 5 + 12 + 10 + 7 =
        // 34 cells, the same as the person's.
        int shipCells = 0;
        for (const auto& column : player->Cells)
            for (const TBoardCell& cell : column)
                shipCells += cell.ShipNumber > 0;
        EXPECT_EQ(shipCells, 5 * 1 + 3 * 4 + 2 * 5 + 7) << "player " << player->Number;
    }
    EXPECT_FALSE(W->B1OK->isVisible());
    EXPECT_FALSE(W->B2OK->isVisible());
    EXPECT_FALSE(W->ButtonGenerate->isVisible());
}

// Both sides matter because the left one places first: on the right the computer follows the
// person, on the left it has to finish before the person is asked.
INSTANTIATE_TEST_SUITE_P(, PlayersComputerFleetUi,
                         ::testing::Values(TComputerSideCase{"Right", 2}, TComputerSideCase{"Left", 1}),
                         [](const ::testing::TestParamInfo<TComputerSideCase>& info) {
                             return info.param.Name;
                         });
