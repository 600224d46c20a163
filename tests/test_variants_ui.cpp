// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Varianta hry" driven by clicks and keys: a new own variant made from a built-in one,
// its ship drawn in the shape grid, the reasons it shows, and what it hands back.
#include "lang/ui/Translations.h"
#include "variants/VariantCheck.h"
#include "variants/ui/VariantDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {
void ClickCell(TVariantDialog& dialog, int col, int row) {
    QTest::mouseClick(dialog.GridView, Qt::LeftButton, Qt::NoModifier, dialog.GridView->CellCentre(col, row));
}

void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // QTest types ASCII only; a Czech letter comes as the key event a keyboard layout makes.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

TEST(VariantDialogUi, ANewVariantIsEditedAndHandedBackChosen) {
    TVariantDialog dialog;
    dialog.Start(TVariantsFile(), true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.List->count(), 4);
    EXPECT_EQ(dialog.List->currentRow(), 0);
    // The built-in variants are shown, never changed.
    EXPECT_EQ(dialog.NameEdit->text(), QStringLiteral("FLOTIX"));
    EXPECT_FALSE(dialog.NameEdit->isEnabled());
    EXPECT_FALSE(dialog.DeleteButton->isEnabled());
    EXPECT_EQ(dialog.ContactBox->currentIndex(), int(TContactRule::CornersMayTouch)); // from the settings

    QTest::mouseClick(dialog.NewButton, Qt::LeftButton);
    ASSERT_EQ(dialog.List->count(), 5);
    EXPECT_EQ(dialog.List->currentItem()->text(), QStringLiteral("Nová varianta"));
    EXPECT_TRUE(dialog.NameEdit->isEnabled());
    Retype(dialog.NameEdit, QStringLiteral("Malá zátoka"));
    EXPECT_EQ(dialog.List->currentItem()->text(), QStringLiteral("Malá zátoka"));
    dialog.WidthBox->setValue(8);
    dialog.ShotsBox->setCurrentIndex(int(TShotRule::Salvo));

    // The submarine, one cell in the middle, becomes an L of three.
    ASSERT_TRUE(dialog.KindShapes[0]->isChecked());
    ClickCell(dialog, 4, 5);
    EXPECT_EQ(dialog.Problem->text(), QString());
    ClickCell(dialog, 6, 6);
    EXPECT_EQ(dialog.Problem->text(), QStringLiteral("Loď „ponorka“ nemá souvislý tvar."));
    EXPECT_FALSE(dialog.OkButton->isEnabled());
    ClickCell(dialog, 6, 6);
    ClickCell(dialog, 5, 5);
    EXPECT_TRUE(dialog.OkButton->isEnabled());
    EXPECT_TRUE(dialog.TurnsLabel->text().endsWith(QStringLiteral("4")));

    // Another kind's shape in the grid, and back.
    QTest::mouseClick(dialog.KindShapes[3], Qt::LeftButton);
    EXPECT_EQ(dialog.GridView->Grid().CellCount(), 7);
    QTest::mouseClick(dialog.KindShapes[0], Qt::LeftButton);
    EXPECT_EQ(dialog.GridView->Grid().CellCount(), 3);

    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const TVariantsFile result = dialog.Result();
    ASSERT_EQ(result.Own.size(), 1u);
    const TVariant& made = result.Own[0];
    EXPECT_EQ(result.Chosen, QStringLiteral("Malá zátoka"));
    EXPECT_EQ(made.Width, 8);
    EXPECT_EQ(made.Height, 10);
    EXPECT_EQ(made.Shots, TShotRule::Salvo);
    EXPECT_EQ(made.Contact, TContactRule::CornersMayTouch);
    EXPECT_FALSE(made.ContactFromSettings);
    EXPECT_EQ(made.Kinds[0].Shape, NormalizedShape({{0, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(made.Kinds[3].Shape, ClassicVariant().Kinds[3].Shape);
    EXPECT_EQ(VariantsFileProblem(result), QString());
}

TEST(VariantDialogUi, FaultsAreNamedAndDeletingGoesBackToFlotix) {
    TVariant own = BuiltInVariants()[2];
    own.Name = QStringLiteral("Moje");
    TVariantsFile file;
    file.Own = {own};
    file.Chosen = own.Name;
    TVariantDialog dialog;
    dialog.Start(file, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.List->currentRow(), 4);
    EXPECT_TRUE(dialog.OkButton->isEnabled());

    struct TCase {
        const char* Name;
        const char* Problem;
    };
    const TCase cases[] = {
        {"salva", "Jméno „salva“ má vestavěná varianta, zvolte jiné."},
        {"", "Varianta nemá jméno."},
        {"Moje 2", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Retype(dialog.NameEdit, QString::fromUtf8(c.Name));
        EXPECT_EQ(dialog.Problem->text(), QString::fromUtf8(c.Problem));
        EXPECT_EQ(dialog.OkButton->isEnabled(), *c.Problem == 0);
    }
    // The smallest board holds the fleet's 20 cells; six more single ships do not fit.
    dialog.WidthBox->setValue(5);
    dialog.HeightBox->setValue(5);
    EXPECT_EQ(dialog.Problem->text(), QString());
    dialog.KindCounts[3]->setValue(10);
    EXPECT_EQ(dialog.Problem->text(),
              QStringLiteral("Lodě zabírají 26 políček, hrací plocha jich má jen 25."));

    // Up to six kinds; a kind removed goes from the fleet.
    while (dialog.AddKindButton->isEnabled())
        QTest::mouseClick(dialog.AddKindButton, Qt::LeftButton);
    EXPECT_EQ(dialog.Result().Own[0].Kinds.size(), 6u);
    EXPECT_TRUE(dialog.KindNames[5]->isVisibleTo(&dialog));
    QTest::mouseClick(dialog.RemoveKindButton, Qt::LeftButton);
    EXPECT_EQ(dialog.Result().Own[0].Kinds.size(), 5u);
    EXPECT_FALSE(dialog.KindNames[5]->isVisibleTo(&dialog));

    QTest::mouseClick(dialog.DeleteButton, Qt::LeftButton);
    EXPECT_EQ(dialog.List->count(), 4);
    EXPECT_EQ(dialog.List->currentRow(), 0);
    EXPECT_TRUE(dialog.OkButton->isEnabled());
    QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Result(), TVariantsFile());
}

// In English the built-in variants show their English names, which an own variant cannot take
// either; the choice is still kept under the Czech name the file knows.
TEST(VariantDialogUi, InEnglishBuiltInsShowTranslatedAndTheChoiceKeepsTheirCzechName) {
    struct TBackToCzech {
        ~TBackToCzech() { TTranslations::Instance().Use(TLanguage::Czech, false); }
    } backToCzech;
    TTranslations::Instance().Use(TLanguage::English, false);

    TVariantDialog dialog;
    dialog.Start(TVariantsFile(), false);
    ASSERT_EQ(dialog.List->count(), 4);
    EXPECT_EQ(dialog.List->item(1)->text(), QStringLiteral("Ships in a Row"));
    EXPECT_EQ(dialog.List->item(3)->text(), QStringLiteral("Salvo"));
    EXPECT_EQ(OwnVariantNameProblem(QStringLiteral("salvo")),
              QStringLiteral("A built-in variant has the name \"salvo\"; choose another."));

    dialog.List->setCurrentRow(3);
    EXPECT_EQ(dialog.Result().Chosen, QStringLiteral("Salva"));

    // A copy of "Russian Rules" takes the ship names as shown.
    dialog.List->setCurrentRow(2);
    QTest::mouseClick(dialog.NewButton, Qt::LeftButton);
    const TVariantsFile result = dialog.Result();
    ASSERT_EQ(result.Own.size(), 1u);
    EXPECT_EQ(result.Own[0].Name, QStringLiteral("New variant"));
    EXPECT_EQ(result.Own[0].Kinds[0].Name, QStringLiteral("four-decker"));
    EXPECT_EQ(result.Own[0].Contact, TContactRule::NoContact);
    EXPECT_EQ(result.Chosen, QStringLiteral("New variant"));
    EXPECT_EQ(VariantsFileProblem(result), QString());
}
