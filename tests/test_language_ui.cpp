// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in English: every window and menu without a Czech word and with every text fitting its
// control, the switch between the languages at once and back to the very same Czech, the choice
// kept in flotix2.cfg, and the command line in the system's language.
#include "forms/UnitAboutBox.h"
#include "forms/UnitJmeno.h"
#include "forms/UnitPravidla.h"
#include "net/ui/UnitSit.h"
#include "keys/KeyCursor.h"
#include "keys/ui/KeyboardPlay.h"
#include "lang/ui/Translations.h"
#include "looks/ui/LookDialog.h"
#include "looks/ui/LookFeature.h"
#include "placement/ui/THrac.h"
#include "settings/Config.h"
#include "stats/ui/StatsFeature.h"
#include "stats/StatsSettings.h"
#include "stats/ui/StatsWindows.h"
#include "view/ui/ViewFeature.h"
#include "tests/UiFixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <map>

namespace {

// The item that names both languages in their own words.
const QStringList BothLanguages{QStringLiteral("Jazyk / Language"), QStringLiteral("Čeština / English")};

// Czech letters, or a common Czech word of the game that has none.
bool LooksCzech(QString text) {
    for (const QString& both : BothLanguages)
        text.remove(both);
    static const QRegularExpression czech(
        QStringLiteral(
            "[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]|\\b(hra|hry|hrac|nahrej|generuj|smazat|pravidla|statistika|"
            "zvuky|"
            "hudba|popisky|konec|okoli|lodi|lode|nebo|jen|vubec|uplne|zasah|voda|jmeno|levy|pravy|jazyk)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return czech.match(text.remove(QLatin1Char('&'))).hasMatch();
}

// Every text a window and its controls show, with where it stands, and its menus' items.
std::map<QString, QString> TextsOf(QWidget* window) {
    std::map<QString, QString> texts;
    int n = 0;
    auto add = [&](const QObject* owner, const char* what, const QString& text) {
        if (text.isEmpty()) return;
        texts[QStringLiteral("%1 %2 %3#%4")
                  .arg(QString::fromLatin1(owner->metaObject()->className()), owner->objectName(),
                       QString::fromLatin1(what))
                  .arg(n++)] = text;
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    QList<QAction*> actions;
    for (QWidget* w : widgets) {
        if (w->isWindow()) add(w, "title", w->windowTitle());
        add(w, "hint", w->toolTip());
        add(w, "why greyed", WhyDisabled(w));
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(g, "group", g->title());
        if (auto* l = qobject_cast<QLabel*>(w)) add(l, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b, "text", b->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) add(e, "placeholder", e->placeholderText());
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                add(t, "tab", t->tabText(i));
        if (auto* t = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                add(t, "column", t->horizontalHeaderItem(i)->text());
        for (QAction* a : w->actions())
            if (!actions.contains(a)) actions << a;
    }
    for (QAction* a : actions) {
        add(a, "item", a->text());
        add(a, "hint", a->toolTip());
        add(a, "why greyed", WhyDisabled(a));
    }
    return texts;
}

void ExpectNoCzech(QWidget* window) {
    for (const auto& [where, text] : TextsOf(window))
        EXPECT_FALSE(LooksCzech(text)) << where.toStdString() << ": " << text.toStdString();
}

// Every label and button shown is wide enough for its text in its own font (the mnemonic's & takes
// no room; a button's icon and frame do).
void ExpectTextsFit(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
            for (const QString& line : l->text().split(QLatin1Char('\n')))
                EXPECT_LE(l->fontMetrics().horizontalAdvance(line), l->contentsRect().width())
                    << line.toStdString() << " in " << window->windowTitle().toStdString();
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            EXPECT_LE(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + icon +
                          6,
                      b->width())
                << b->text().toStdString() << " in " << window->windowTitle().toStdString();
        }
    }
}

// The rules' section titles: two leading blanks and a colon at the end, at the start or after a gap.
QStringList SectionTitles(const QString& rules) {
    const QStringList lines = rules.split(QLatin1Char('\n'));
    QStringList titles;
    for (int i = 0; i < lines.size(); ++i)
        if ((i == 0 || lines[i - 1].isEmpty()) && lines[i].startsWith(QLatin1String("  ")) &&
            !lines[i].startsWith(QLatin1String("   ")) && lines[i].endsWith(QLatin1Char(':')))
            titles << lines[i].trimmed();
    return titles;
}

QAction* LanguageItem(THlavni* window) {
    return window->findChild<QAction*>(QStringLiteral("Jazyk1"));
}

} // namespace

class LanguageUi : public UiFixture {
  protected:
    void Switch() {
        ASSERT_NE(LanguageItem(W), nullptr);
        LanguageItem(W)->trigger();
        QCoreApplication::processEvents();
    }
};

TEST_F(LanguageUi, TheItemEndsTheHelpMenuAfterASeparator) {
    const QList<QAction*> items = W->Napoveda1->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.last(), LanguageItem(W));
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(items[items.size() - 3], W->OHre1) << "the items before it stay as they were";
    EXPECT_EQ(LanguageItem(W)->text(), QStringLiteral("Jazyk / Language"));
}

TEST_F(LanguageUi, SwitchingTranslatesEveryOpenWindowAtOnceAndBackToTheSameCzech) {
    W->NovaHra1->trigger(); // placement: the ship buttons carry counts
    AboutBox->show();
    PravidlaForm->show();
    const QList<QWidget*> windows{W, AboutBox, PravidlaForm, JmenoForm};
    std::vector<std::map<QString, QString>> czech;
    for (QWidget* window : windows)
        czech.push_back(TextsOf(window));
    const QString czechRules = PravidlaForm->PravidlaText->toPlainText();

    Switch();
    EXPECT_EQ(TTranslations::Instance().Language(), TLanguage::English);
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i]->metaObject()->className());
        ExpectNoCzech(windows[i]);
        const std::map<QString, QString> english = TextsOf(windows[i]);
        ASSERT_EQ(english.size(), czech[i].size());
    }
    EXPECT_TRUE(W->ButtonT->text().startsWith(QStringLiteral("&Small (0/")))
        << W->ButtonT->text().toStdString();
    EXPECT_EQ(W->Hra1->title(), QStringLiteral("&Game"));
    EXPECT_TRUE(PravidlaForm->PravidlaText->toPlainText().startsWith(QStringLiteral("  Rules of FLOTIX:")));
    EXPECT_FALSE(LooksCzech(PravidlaForm->PravidlaText->toPlainText()));

    Switch();
    EXPECT_EQ(TTranslations::Instance().Language(), TLanguage::Czech);
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i]->metaObject()->className());
        EXPECT_EQ(TextsOf(windows[i]), czech[i]);
    }
    EXPECT_EQ(PravidlaForm->PravidlaText->toPlainText(), czechRules);
    AboutBox->hide();
    PravidlaForm->hide();
}

TEST_F(LanguageUi, QtsOwnDialogsFollowTheLanguage) {
    TTranslations::Instance().Use(TLanguage::Czech, true); // as the program starts in Czech
    const auto cancel = [] {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("FLOTIX"), QStringLiteral("?"),
                        QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    EXPECT_EQ(cancel(), QStringLiteral("Zrušit"));
    Switch();
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    Switch();
    EXPECT_EQ(cancel(), QStringLiteral("Zrušit"));
}

TEST_F(LanguageUi, NamesTheGameGaveFollowTheLanguageTypedOnesStay) {
    W->Player2->SetName(QStringLiteral("Karel"));
    Switch();
    EXPECT_EQ(W->Player1->Name, QStringLiteral("Player 1"));
    EXPECT_EQ(W->LabelHrac1->text(), QStringLiteral("Player 1"));
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Karel"));
    // A typed name that happens to be one of the window's texts is a name all the same.
    W->Player2->SetName(QStringLiteral("Statistics"));
    Switch();
    EXPECT_EQ(W->Player1->Name, QStringLiteral("Hráč 1"));
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Statistics"));
    EXPECT_EQ(W->LabelHrac2->text(), QStringLiteral("Statistics"));
    Switch();
    W->Pocitac2->trigger();
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Computer"));
    Switch();
    EXPECT_EQ(W->Player1->Name, QStringLiteral("Hráč 1"));
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Počítač"));
    EXPECT_EQ(W->Game->Player(1).Name, QStringLiteral("Hráč 1")) << "the game's record follows the window";
}

TEST_F(LanguageUi, TheChoiceIsKeptAtOnceBesideTheSettingsAsSaved) {
    const QString path = PathIn(QString::fromLatin1(StatsSettingsFileName));
    // Saved earlier with other values than the window shows now: the switch keeps them.
    WriteStatsSettingsFile(path, TStatsSettings{0, false});
    Switch();
    EXPECT_EQ(ReadBytes(path), FormatStatsSettings(TStatsSettings{.Level = 0, .ShowAfterGame = false, .Language = 2}));
    EXPECT_EQ(CurrentLanguageChoice(), TLanguageChoice::English);
    Switch();
    EXPECT_EQ(ReadBytes(path), FormatStatsSettings(TStatsSettings{.Level = 0, .ShowAfterGame = false, .Language = 1}));
    // "Ulož nastavení" writes the choice with the rest.
    Switch();
    W->UlozNastaveni1->trigger();
    TStatsSettings read;
    ASSERT_TRUE(ReadStatsSettingsFile(path, read));
    EXPECT_EQ(read.Language, 2);
}

// The settings saved in English are the bytes saved in Czech: the names the game gave stay Czech in
// the file, and read back in English they show in English.
TEST_F(LanguageUi, SettingsSavedInEnglishKeepTheirCzechBytes) {
    const QString path = PathIn(QString::fromLatin1(ConfigFileName));
    W->Pocitac2->trigger();
    W->UlozNastaveni1->trigger();
    const QByteArray czech = ReadBytes(path);
    ASSERT_TRUE(czech.contains("Hr\xe1\xe8 1")) << czech.toStdString();
    Switch();
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Computer"));
    W->UlozNastaveni1->trigger();
    EXPECT_EQ(ReadBytes(path), czech);
    W->Player1->SetName(QStringLiteral("Karel"));
    W->ReadConfiguration();
    EXPECT_EQ(W->Player1->Name, QStringLiteral("Player 1"));
    EXPECT_EQ(W->Player2->Name, QStringLiteral("Computer"));
}

TEST_F(LanguageUi, AChoiceThatCannotBeSavedIsToldInTheNewLanguage) {
    const QString path = PathIn(QString::fromLatin1(StatsSettingsFileName));
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file goes
    Switch();
    EXPECT_EQ(TTranslations::Instance().Language(), TLanguage::English) << "the switch itself holds";
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_TRUE(Boxes[0].Text.startsWith(QStringLiteral("The choice of language cannot be saved.\n")))
        << Boxes[0].Text.toStdString();
    EXPECT_FALSE(LooksCzech(Boxes[0].Text)) << Boxes[0].Text.toStdString();
}

// Through a whole game in English: every window and box it opens, none with Czech, every text whole.
TEST_F(LanguageUi, EveryWindowAndBoxOfAGameIsEnglishAndWhole) {
    ExpectTextsFit(W); // the check holds for the Czech it was made for
    Switch();
    ExpectNoCzech(W);
    ExpectTextsFit(W);

    AboutBox->show();
    ExpectNoCzech(AboutBox);
    ExpectTextsFit(AboutBox);
    AboutBox->hide();
    W->Pravidla1->trigger();
    ExpectNoCzech(PravidlaForm);
    PravidlaForm->hide();
    JmenoForm->show();
    ExpectNoCzech(JmenoForm);
    ExpectTextsFit(JmenoForm);
    JmenoForm->EJmeno->clear();
    Click(JmenoForm->BitBtn1); // an empty name is refused with a box
    JmenoForm->hide();
    W->Hrac1PoleDblClick(nullptr); // the hint how to begin
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[0].Text, QStringLiteral("The name is empty!"));
    EXPECT_TRUE(Boxes[1].Text.startsWith(QStringLiteral("Choose the players in the Players menu.")));

    // The network dialog, and the box its refusal brings.
    bool dialogSeen = false;
    SetSitFormHook([&](TSitForm& form) {
        dialogSeen = true;
        form.show();
        ExpectNoCzech(&form);
        ExpectTextsFit(&form);
        form.Failure = QStringLiteral("x");
        return false;
    });
    W->TCP2->trigger();
    EXPECT_TRUE(dialogSeen);
    RefuseConnectionDialog();

    // Placement, with the ship buttons' counts.
    W->NovaHra1->trigger();
    ExpectNoCzech(W);
    ExpectTextsFit(W);
    Click(W->ButtonGenerate);
    Click(W->B1OK);
    Click(W->ButtonGenerate);
    Click(W->B2OK);
    ASSERT_TRUE(W->Game->InBattle());
    ClickCell(W->CurrentPlayer(), 0, 0);
    EXPECT_FALSE(Status().isEmpty());
    EXPECT_FALSE(LooksCzech(Status())) << Status().toStdString();

    // Giving up ends the battle: the question, the end and the statistics window.
    Answers = {true};
    W->Konec1->trigger();
    EXPECT_TRUE(Messages().contains(QStringLiteral("Player 1 gives up?")));
    TBattleStatsWindow* battle = W->Statistics->BattleWindow;
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isVisible());
    ExpectNoCzech(battle);
    for (const QString& line :
         QStringList{battle->Outcome(), battle->DurationText()} + battle->SideLines(1) + battle->SideLines(2))
        EXPECT_FALSE(LooksCzech(line)) << line.toStdString();
    W->Statistics->Statistika1->trigger();
    TTotalsWindow* totals = W->Statistics->TotalsWindow;
    ASSERT_NE(totals, nullptr);
    ExpectNoCzech(totals);
    ExpectTextsFit(totals);
    EXPECT_TRUE(totals->People->item(0, 0)->text().startsWith(QStringLiteral("Player")));
    // The file keeps the names the game gave in Czech (Windows-1250), the same row in either language.
    const QByteArray totalsFile = ReadBytes(PathIn(QStringLiteral("flotix-stat.txt")));
    EXPECT_TRUE(totalsFile.contains("Hr\xe1\xe8 1")) << totalsFile.toStdString();
    EXPECT_FALSE(totalsFile.contains("Player")) << totalsFile.toStdString();

    ASSERT_GE(Boxes.size(), 3u);
    for (const TShownBox& box : Boxes)
        EXPECT_FALSE(LooksCzech(box.Text)) << box.Text.toStdString();

    // Switched back, the open statistics windows compose their lines in Czech again.
    Switch();
    EXPECT_EQ(battle->windowTitle(), QStringLiteral("Statistika hry"));
    EXPECT_TRUE(battle->SideLines(1).first().startsWith(QStringLiteral("Výstřely: ")));
    EXPECT_EQ(totals->People->horizontalHeaderItem(0)->text(), QStringLiteral("Hráč"));
}

// The open "Statistika hry" keeps the battle it shows over a switch, even with a new battle begun, and
// the names the game gave follow the language on it.
TEST_F(LanguageUi, AnOpenBattleWindowKeepsItsBattle) {
    ReachBattle();
    ClickCell(W->CurrentPlayer(), 0, 0);
    ClickCell(W->CurrentPlayer(), 5, 5);
    Answers = {true};
    W->Konec1->trigger(); // given up
    TBattleStatsWindow* window = W->Statistics->BattleWindow;
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    const size_t shots = window->Battle().Shots().size();
    ASSERT_GT(shots, 0u);
    const QStringList czech = window->SideLines(1);
    ASSERT_NO_FATAL_FAILURE(ReachBattle());
    ASSERT_TRUE(window->isVisible());

    Switch();
    EXPECT_EQ(window->Battle().Shots().size(), shots);
    EXPECT_TRUE(window->SideLines(1).first().startsWith(QStringLiteral("Shots: ")));
    EXPECT_EQ(window->SideLines(1).first().mid(7), czech.first().mid(10)) << "the same count";
    EXPECT_TRUE(window->Outcome().contains(QStringLiteral("Player "))) << window->Outcome().toStdString();
    Switch();
    EXPECT_EQ(window->SideLines(1), czech);
    EXPECT_EQ(window->Battle().Shots().size(), shots);
}

// A decimal shown to the player follows the language: the battle's accuracy (two hits of three
// shots) and the totals' mean shots to a win (50 and 55), in the windows as they open and after a
// switch.
TEST_F(LanguageUi, DecimalsFollowTheLanguage) {
    ReachBattle();
    THrac* target = W->CurrentPlayer();
    const int shooter = target->Opponent->Number;
    int hits = 0;
    for (int c = 0; c < 10 && hits < 2; ++c)
        for (int r = 0; r < 10 && hits < 2; ++r)
            if (target->Cells[c][r].ShipNumber > 0) {
                ClickCell(target, c, r);
                ++hits;
            }
    for (int c = 0; c < 10 && W->CurrentPlayer() == target; ++c)
        for (int r = 0; r < 10 && W->CurrentPlayer() == target; ++r)
            if (target->Cells[c][r].ShipNumber == 0 && !CellButton(target, c, r)->isHidden())
                ClickCell(target, c, r);
    Answers = {true};
    W->Konec1->trigger();
    TBattleStatsWindow* window = W->Statistics->BattleWindow;
    ASSERT_NE(window, nullptr);
    TTotalsWindow totals(W);
    TTotals table;
    table.AddGame({TPlayerClass::Human, QStringLiteral("Eva"), true, true, 50});
    table.AddGame({TPlayerClass::Human, QStringLiteral("Eva"), true, true, 55});

    const struct {
        TLanguage Language;
        const char *Accuracy, *Mean;
    } cases[] = {
        {TLanguage::Czech, "Přesnost: 66,7 %", "52,5"},
        {TLanguage::English, "Accuracy: 66.7 %", "52.5"},
        {TLanguage::Czech, "Přesnost: 66,7 %", "52,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Accuracy);
        TTranslations::Instance().Use(c.Language, false);
        EXPECT_EQ(window->SideLines(shooter)[3], QString::fromUtf8(c.Accuracy));
        totals.ShowTotals(table);
        EXPECT_EQ(totals.People->item(0, 3)->text(), QString::fromUtf8(c.Mean));
    }
}

// The English rules have a section for every Czech one, in the same place.
TEST_F(LanguageUi, TheEnglishRulesHaveEveryCzechSection) {
    const QStringList czech = SectionTitles(RulesText());
    Switch();
    const QStringList english = SectionTitles(RulesText());
    ASSERT_EQ(english.size(), czech.size()) << english.join(" | ").toStdString();
    EXPECT_EQ(english.indexOf(QStringLiteral("Playing from the keyboard:")),
              czech.indexOf(QStringLiteral("Hra z klávesnice:")));
    EXPECT_FALSE(LooksCzech(RulesText()));
}

// Every item a player can use is named in the rules as the menu shows it, in either language.
TEST_F(LanguageUi, TheRulesNameEveryMenuItemAPlayerCanUse) {
    const std::function<void(QMenu*, QStringList&)> collect = [&](QMenu* menu, QStringList& names) {
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || !item->isEnabled()) continue;
            QString name = item->text().remove(QLatin1Char('&'));
            for (const QString& ellipsis : {QStringLiteral(" ..."), QStringLiteral(" …")})
                if (name.endsWith(ellipsis)) name.chop(ellipsis.size());
            // The window sizes are numbers the rules give in a sentence of their own.
            if (!name.contains(QRegularExpression(QStringLiteral("\\d")))) names << name;
            if (item->menu()) collect(item->menu(), names);
        }
    };
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "Czech" : "English");
        if (pass == 1) Switch();
        QStringList names;
        for (QAction* menu : W->menuBar()->actions())
            if (menu->menu()) collect(menu->menu(), names);
        ASSERT_GT(names.size(), 20);
        const QString rules = RulesText();
        for (const QString& name : names) {
            EXPECT_TRUE(rules.contains(name)) << name.toStdString();
        }
    }
}

// The players' looks dialog, the window size and what a screen reader hears: English after the
// switch, and the very same Czech after the switch back, in a dialog made before the switch as well.
TEST_F(LanguageUi, LooksViewAndScreenReaderTextsFollowTheLanguage) {
    TLookFeature* looks = W->findChild<TLookFeature*>();
    ASSERT_NE(looks, nullptr);
    std::map<QString, QString> czechDialog;
    const auto openDialog = [&](const std::function<void(TLookDialog*)>& check) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = W->findChild<TLookDialog*>();
            shown = dialog && dialog->isVisible();
            if (shown) check(dialog);
            if (dialog && dialog->isVisible()) dialog->reject();
        });
        looks->Items[0]->trigger();
        return shown;
    };
    ASSERT_TRUE(openDialog([&](TLookDialog* d) { czechDialog = TextsOf(d); }));
    W->NovaHra1->trigger(); // placement: the cells speak of water
    const std::map<QString, QString> czechWindow = TextsOf(W);
    const auto cellText = [](TImage* board, int col, int row) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
        return table->tableInterface()->cellAt(row, col)->text(QAccessible::Name);
    };
    const auto boardName = [](TImage* board) {
        return QAccessible::queryAccessibleInterface(board)->text(QAccessible::Name);
    };
    const QString czechBoard = boardName(W->Hrac1Pole);
    ASSERT_EQ(cellText(W->Hrac1Pole, 0, 0), QStringLiteral("A1, voda"));

    Switch();
    ASSERT_TRUE(openDialog([&](TLookDialog* d) {
        ExpectNoCzech(d);
        ExpectTextsFit(d);
        EXPECT_EQ(TextsOf(d).size(), czechDialog.size());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Player's look"));
        EXPECT_EQ(d->ColourButtons[0]->accessibleName(), QStringLiteral("green"));
    }));
    ExpectNoCzech(W);
    EXPECT_EQ(looks->Items[0]->text(), QStringLiteral("Player's look …"));
    TViewFeature* view = TViewFeature::Of(W);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->VelikostOkna1->title(), QStringLiteral("Window size"));
    for (QAction* item : view->VelikostOkna1->actions())
        EXPECT_EQ(item->toolTip(), QStringLiteral("The game window will be %1 large").arg(item->text()));
    EXPECT_EQ(view->VlastniLode1->text(), QStringLiteral("Show own ships"));
    EXPECT_EQ(cellText(W->Hrac1Pole, 0, 0), QStringLiteral("A1, water"));
    EXPECT_EQ(boardName(W->Hrac1Pole), QStringLiteral("Board – Player 1"));
    EXPECT_EQ(W->Label1M->accessibleName(), QStringLiteral("Left player, submarines: ") + W->Label1M->text());
    for (TCellLook look : {TCellLook::Water, TCellLook::Unknown, TCellLook::Marked, TCellLook::Hit, TCellLook::Sunk,
                           TCellLook::Ship, TCellLook::Zone})
        EXPECT_FALSE(LooksCzech(LookWord(look))) << LookWord(look).toStdString();

    Switch();
    EXPECT_EQ(TextsOf(W), czechWindow);
    EXPECT_EQ(boardName(W->Hrac1Pole), czechBoard);
    EXPECT_EQ(cellText(W->Hrac1Pole, 0, 0), QStringLiteral("A1, voda"));
    ASSERT_TRUE(openDialog([&](TLookDialog* d) { EXPECT_EQ(TextsOf(d), czechDialog); }));
}

// The command line speaks the system's language; --version's first line is the same in both.
TEST(LanguageProgram, CommandLineFollowsTheSystemsLanguage) {
    struct TCase {
        const char* Language; // LANG; LC_ALL, LC_MESSAGES and LANGUAGE unset
        const char* Option;
        const char* Stream; // "out" or "err"
        const char* Begins;
    };
    const TCase cases[] = {
        {"cs_CZ.UTF-8", "--help", "out", "Použití: flotix [PŘEPÍNAČ]...\n"},
        {"en_US.UTF-8", "--help", "out", "Usage: flotix [OPTION]...\n"},
        {"", "--help", "out", "Usage: flotix [OPTION]...\n"},
        {"cs_CZ.UTF-8", "--bogus", "err", "flotix: neznámý přepínač „--bogus“\n"},
        {"en_US.UTF-8", "--bogus", "err", "flotix: unknown option \"--bogus\"\n"},
        {"cs_CZ.UTF-8", "--version", "out", "FLOTIX 1.01.03.01\n"},
        {"en_US.UTF-8", "--version", "out", "FLOTIX 1.01.03.01\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Language) + " " + c.Option);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.Language));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(FLOTIX_BINARY), {QString::fromLatin1(c.Option)});
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString out =
            QString::fromUtf8(std::string_view(c.Stream) == "out" ? program.readAllStandardOutput()
                                                                  : program.readAllStandardError());
        EXPECT_TRUE(out.startsWith(QString::fromUtf8(c.Begins))) << out.toStdString();
        if (std::string_view(c.Language) != "cs_CZ.UTF-8") {
            EXPECT_FALSE(LooksCzech(out)) << out.toStdString();
        }
        if (std::string_view(c.Option) == "--help") {
            for (const QString& line : out.split(QLatin1Char('\n')))
                EXPECT_LE(line.size(), 80) << "fits a terminal: " << line.toStdString();
        }
    }
}
