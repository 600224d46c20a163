// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/ui/StatsFeature.h"

#include "platform/Platform.h"
#include "computer/Levels.h"
#include "lang/Language.h"
#include "lang/ui/Translations.h"
#include "model/Abort.h"
#include "stats/ui/StatsWindows.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QMenu>

namespace {

QString TotalsPath() {
    return QString::fromLatin1(TotalsFileName);
}

// A file error is reported and the game goes on.
template <class F> void Reporting(const QString& what, F&& action) {
    try {
        action();
    } catch (const EInOutError& error) {
        ShowMessage(what + QStringLiteral("\n") + QString::fromStdString(error.what()));
    }
}

// A damaged file's text is kept aside before the file is replaced, so nothing is lost; the sentence
// that says where, or "" when the copy could not be made.
QString KeepAside(const QString& path, const char* copyName) {
    const QString copy = QString::fromLatin1(copyName);
    QFile::remove(copy);
    if (!QFile::copy(path, copy)) return QString();
    return QCoreApplication::translate("TStatistics", " Původní obsah je uložen v souboru „%1“.").arg(copy);
}

// A reason that follows a colon, as its own sentence.
QString Sentence(QString reason) {
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    return reason;
}
} // namespace

TStatistics::TStatistics(TGame* game, const TStatsPlaces& places)
    : QObject(places.Owner), Game(game), Places(places) {
    auto item = [this](QMenu* menu, const QString& caption, const QString& hint, int tag) {
        auto* action = new QAction(caption, menu);
        action->setToolTip(hint); // stored with the item as every menu hint
        SetTag(action, tag);
        return action;
    };

    // The windows' composed lines in the language chosen now, of the battle the window shows: a new
    // game may have begun since.
    connect(&TTranslations::Instance(), &TTranslations::Changed, this, [this] {
        if (BattleWindow && BattleWindow->isVisible()) {
            const TBattleStats shown = BattleWindow->Battle();
            const TGameEnd end = WithGivenNamesNow(LastEnd);
            BattleWindow->ShowBattle(shown, end.Players[0].Name, end.Players[1].Name, BattleOutcomeText(end));
        }
        if (TotalsWindow && TotalsWindow->isVisible()) Dispatch([this] { ShowTotals(); });
    });

    Statistika1 =
        item(Places.GameMenu, tr("Statistika"), tr("Zobrazí výsledky hráčů ze všech odehraných her"), 0);
    Places.GameMenu->insertAction(Places.BeforeItem, Statistika1);
    connect(Statistika1, &QAction::triggered, this, [this] { Dispatch([this] { ShowTotals(); }); });

    N7 = Places.SettingsMenu->addSeparator();
    PoHre1 = item(Places.SettingsMenu, tr("Statistika po hře"),
                  tr("Po skončení hry se zobrazí okno se statistikou"), 0);
    PoHre1->setCheckable(true);
    PoHre1->setChecked(true);
    Places.SettingsMenu->addAction(PoHre1);

    SilaPocitace1 = Places.SettingsMenu->addMenu(tr("Síla počítače"));
    SilaPocitace1->menuAction()->setToolTip(tr("Jak dobře bude hrát počítač"));
    Slaby1 = item(SilaPocitace1, tr("Slabý"), tr("Počítač bude hrát slabě"), int(TComputerLevel::Weak));
    Normalni1 =
        item(SilaPocitace1, tr("Normální"), tr("Počítač bude hrát normálně"), int(TComputerLevel::Normal));
    Silny1 =
        item(SilaPocitace1, tr("Silný"), tr("Počítač bude hrát co nejlépe"), int(TComputerLevel::Strong));
    auto* levels = new QActionGroup(this);
    for (QAction* level : {Slaby1, Normalni1, Silny1}) {
        level->setCheckable(true);
        levels->addAction(level);
        SilaPocitace1->addAction(level);
        connect(level, &QAction::triggered, this, [this, level] { ChooseLevel(level); });
    }
    ShowLevel();
    for (QAction* level : {Slaby1, Normalni1, Silny1})
        SetWhyDisabled(level,
                       QCoreApplication::translate("THlavni", "Během hry se nedá měnit, až po jejím konci"));

    // The level is a rule of the game: locked with the corner rule from a new game to its end.
    connect(Places.CornerRule, &QAction::changed, this, [this] {
        for (QAction* level : {Slaby1, Normalni1, Silny1})
            level->setEnabled(Places.CornerRule->isEnabled());
    });

    connect(Game, &TGame::MatchBattleStarted, this, &TStatistics::BattleStarted);
    connect(Game, &TGame::MatchShotFired, this, &TStatistics::ShotResolved);
    connect(Game, &TGame::Ended, this, &TStatistics::GameEnded);
    connect(Places.SaveSettings, &QAction::triggered, this, [this] { Dispatch([this] { SaveSettings(); }); });
}

void TStatistics::ChooseLevel(QAction* item) {
    Game->SetLevel(TComputerLevel(Tag(item)));
    ShowLevel();
}

void TStatistics::ShowLevel() {
    for (QAction* level : {Slaby1, Normalni1, Silny1})
        level->setChecked(Tag(level) == int(Game->Rules().Level));
}

TStatsSettings TStatistics::CurrentSettings() const {
    TStatsSettings settings;
    settings.Level = int(Game->Rules().Level);
    settings.ShowAfterGame = PoHre1->isChecked();
    for (const auto& fill : SettingsSources)
        fill(settings);
    settings.Language = int(CurrentLanguageChoice());
    return settings;
}

void TStatistics::ReadSettings() {
    TStatsSettings settings;
    const QString path = QString::fromLatin1(StatsSettingsFileName);
    const TStatsSettingsFileState state = ReadStatsSettingsFileState(path, settings);
    const bool read = state == TStatsSettingsFileState::Read;
    PoHre1->setChecked(settings.ShowAfterGame);
    // Without a good file the level stays the one the program starts with, the default.
    if (read) Game->SetLevel(TComputerLevel(settings.Level));
    ShowLevel();
    emit SettingsRead(settings);
    // A cut-short file is what a failed write left: the person chose a level that is now lost, so
    // they are told, unlike for a missing file or a line typed wrong by hand.
    if (state == TStatsSettingsFileState::Damaged)
        ShowMessage(tr("Soubor s nastavením „%1“ je poškozený, síla počítače a statistika po hře "
                       "mají výchozí nastavení.")
                        .arg(path) +
                    KeepAside(path, StatsSettingsBadFileName));
    if (!read) SaveSettings();
}

void TStatistics::SaveSettings() {
    WriteStatsSettingsFile(QString::fromLatin1(StatsSettingsFileName), CurrentSettings());
}

void TStatistics::AddSettingsSource(std::function<void(TStatsSettings&)> fill) {
    SettingsSources.push_back(std::move(fill));
}

void TStatistics::BattleStarted() {
    if (Game->PlaysClassic()) Current.Start(Game->Now(), Game->Match()->Layout(1), Game->Match()->Layout(2));
}

void TStatistics::ShotResolved(int shooter, TCellPos cell, const TVariantShot& shot) {
    // FLOTIX's kinds are its ship types.
    if (Game->PlaysClassic()) Current.RecordShot(shooter, cell, shot.Result, shot.Kind);
}

namespace {
TPlayerClass ClassOf(const TGamePlayer& player) {
    if (!player.PlayedByComputer()) return TPlayerClass::Human;
    return TPlayerClass(int(TPlayerClass::ComputerWeak) + int(player.Level));
}
} // namespace

std::array<TGameResult, 2> GameResultsOf(const TGameEnd& end, const std::array<int, 2>& shots) {
    std::array<TGameResult, 2> results;
    for (int side = 1; side <= 2; ++side) {
        const TGamePlayer& player = end.Players[side - 1];
        TGameResult& result = results[size_t(side - 1)];
        result.Class = ClassOf(player);
        result.Name = NameToKeep(player.Name);
        result.Won = side == end.Winner;
        result.FleetSunk = end.How == TEndHow::FleetSunk;
        result.Shots = shots[size_t(side - 1)];
    }
    return results;
}

QString BattleOutcomeText(const TGameEnd& end) {
    auto name = [&](int side) { return side == 1 || side == 2 ? end.Players[side - 1].Name : QString(); };
    switch (end.How) {
    case TEndHow::FleetSunk:
        return QCoreApplication::translate("TStatistics", "Zvítězil ") + name(end.Winner);
    case TEndHow::GaveUp:
        return name(end.GaveUpSide) + QCoreApplication::translate("TStatistics", " to vzdal");
    case TEndHow::Stopped:
        return QCoreApplication::translate("TStatistics", "DEMO ukázka ukončena");
    case TEndHow::PeerCheated:
        return QCoreApplication::translate("TStatistics", "Soupeř ") + name(end.NetworkSide) +
               QCoreApplication::translate("TStatistics", " podváděl");
    case TEndHow::ConnectionLost:
    case TEndHow::PeerHidFleet:
        return QCoreApplication::translate("TStatistics", "Spojení se soupeřem se přerušilo");
    case TEndHow::None:
    case TEndHow::LeftInPlacement:
        break;
    }
    return QString();
}

TGameEnd WithGivenNamesNow(TGameEnd end) {
    for (auto& player : end.Players)
        player.Name = GivenNameNow(player.Name);
    return end;
}

void TStatistics::GameEnded(const TGameEnd& end) {
    // A game left before its battle has no battle to show or count.
    if (end.How == TEndHow::LeftInPlacement || end.How == TEndHow::None || !Current.Started()) return;
    // Other variants keep their own totals (variants/ui/VariantFeature); this record is the classic board's.
    if (!end.Classic) return;
    Current.Finish(end.EndMs);
    if (end.Counts()) RecordTotals(end);
    if (!PoHre1->isChecked()) return;
    if (!BattleWindow) BattleWindow = new TBattleStatsWindow(Places.Owner);
    BattleWindow->Marks = NameMarks;
    LastEnd = end;
    BattleWindow->ShowBattle(Current, end.Players[0].Name, end.Players[1].Name, BattleOutcomeText(end));
}

void TStatistics::RecordTotals(const TGameEnd& end) {
    TTotals totals;
    if (!LoadTotals(totals)) return;
    for (const TGameResult& result : GameResultsOf(end, {Current.Side(1).Shots, Current.Side(2).Shots}))
        totals.AddGame(result);
    SaveTotals(totals);
    if (TotalsWindow && TotalsWindow->isVisible()) TotalsWindow->ShowTotals(totals);
}

bool TStatistics::LoadTotals(TTotals& totals) {
    const QString path = TotalsPath();
    QString reason;
    switch (ReadTotalsFile(path, totals, &reason)) {
    case TTotalsFileState::Read:
    case TTotalsFileState::Missing:
        return true;
    case TTotalsFileState::Damaged:
        ShowMessage(tr("Soubor se statistikou „%1“ je poškozený, statistika začíná znovu.").arg(path) +
                    KeepAside(path, TotalsBadFileName));
        return true;
    case TTotalsFileState::Unreadable:
        ShowMessage(tr("Soubor se statistikou „%1“ nelze přečíst, statistika se nezapíše.\n").arg(path) +
                    Sentence(reason));
        return false;
    }
    return false;
}

void TStatistics::SaveTotals(const TTotals& totals) {
    Reporting(tr("Statistiku nelze uložit."), [&] { WriteTotalsFile(TotalsPath(), totals); });
}

void TStatistics::ShowTotals() {
    if (ShowOtherTotals && ShowOtherTotals()) return;
    TTotals totals;
    const bool missing = !QFile::exists(TotalsPath());
    if (!LoadTotals(totals)) return;
    if (missing || totals.Empty()) SaveTotals(totals); // a missing or damaged file is created anew
    if (!TotalsWindow) {
        TotalsWindow = new TTotalsWindow(Places.Owner);
        connect(TotalsWindow, &TTotalsWindow::ClearRequested, this,
                [this] { Dispatch([this] { ClearTotals(); }); });
    }
    TotalsWindow->Marks = NameMarks;
    TotalsWindow->ShowTotals(totals);
}

void TStatistics::ClearTotals() {
    if (!AskRiskyQuestion(tr("Smazat statistiku všech hráčů?"))) return;
    const TTotals empty;
    SaveTotals(empty);
    if (TotalsWindow) TotalsWindow->ShowTotals(empty);
}
