// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/StatsFeature.h"

#include "app/Platform.h"
#include "app/UnitFLOTIX.h"
#include "computer/Levels.h"
#include "model/Abort.h"
#include "model/THrac.h"
#include "stats/StatsWindows.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QFile>
#include <QMenu>

namespace {
const char* const DamagedTotalsCopy = "flotix-stat.bad";

int64_t NowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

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
} // namespace

TStatistics::TStatistics(THlavni* window) : QObject(window), W(window) {
    auto item = [this](QMenu* menu, const QString& caption, const QString& hint, int tag) {
        auto* action = new QAction(caption, menu);
        action->setToolTip(hint); // stored with the item as every menu hint
        SetTag(action, tag);
        return action;
    };

    Statistika1 = item(W->Hra1, QStringLiteral("Statistika"),
                       QStringLiteral("Zobrazí výsledky hráčů ze všech odehraných her"), 0);
    W->Hra1->insertAction(W->N6, Statistika1);
    connect(Statistika1, &QAction::triggered, this, [this] { Dispatch([this] { ShowTotals(); }); });

    N7 = W->Nastaveni1->addSeparator();
    PoHre1 = item(W->Nastaveni1, QStringLiteral("Statistika po hře"),
                  QStringLiteral("Po skončení hry se zobrazí okno se statistikou"), 0);
    PoHre1->setCheckable(true);
    PoHre1->setChecked(true);
    W->Nastaveni1->addAction(PoHre1);

    SilaPocitace1 = W->Nastaveni1->addMenu(QStringLiteral("Síla počítače"));
    SilaPocitace1->menuAction()->setToolTip(QStringLiteral("Jak dobře bude hrát počítač"));
    Slaby1 = item(SilaPocitace1, QStringLiteral("Slabý"), QStringLiteral("Počítač bude hrát slabě"),
                  int(TComputerLevel::Weak));
    Normalni1 = item(SilaPocitace1, QStringLiteral("Normální"), QStringLiteral("Počítač bude hrát normálně"),
                     int(TComputerLevel::Normal));
    Silny1 = item(SilaPocitace1, QStringLiteral("Silný"), QStringLiteral("Počítač bude hrát co nejlépe"),
                  int(TComputerLevel::Strong));
    auto* levels = new QActionGroup(this);
    for (QAction* level : {Slaby1, Normalni1, Silny1}) {
        level->setCheckable(true);
        levels->addAction(level);
        SilaPocitace1->addAction(level);
        connect(level, &QAction::triggered, this, [this, level] { ChooseLevel(level); });
    }
    ShowLevel();

    // The level is a rule of the game: locked with the corner rule from a new game to its end.
    connect(W->DotekRohy1, &QAction::changed, this, [this] {
        for (QAction* level : {Slaby1, Normalni1, Silny1})
            level->setEnabled(W->DotekRohy1->isEnabled());
    });

    connect(W, &THlavni::BattleStarted, this, &TStatistics::BattleStarted);
    connect(W, &THlavni::ShotResolved, this, &TStatistics::ShotResolved);
    connect(W, &THlavni::BattleEnded, this, &TStatistics::BattleEnded);
    connect(W->UlozNastaveni1, &QAction::triggered, this, [this] { Dispatch([this] { SaveSettings(); }); });
}

void TStatistics::ChooseLevel(QAction* item) {
    SetComputerLevel(TComputerLevel(Tag(item)));
    ShowLevel();
}

void TStatistics::ShowLevel() {
    for (QAction* level : {Slaby1, Normalni1, Silny1})
        level->setChecked(Tag(level) == int(ComputerLevel()));
}

TStatsSettings TStatistics::CurrentSettings() const {
    TStatsSettings settings;
    settings.Level = int(ComputerLevel());
    settings.ShowAfterGame = PoHre1->isChecked();
    return settings;
}

void TStatistics::ReadSettings() {
    TStatsSettings settings;
    const bool read = ReadStatsSettingsFile(QString::fromLatin1(StatsSettingsFileName), settings);
    PoHre1->setChecked(settings.ShowAfterGame);
    // Without a good file the level stays the one the program starts with, the default.
    if (read) SetComputerLevel(TComputerLevel(settings.Level));
    ShowLevel();
    if (!read) SaveSettings();
}

void TStatistics::SaveSettings() {
    WriteStatsSettingsFile(QString::fromLatin1(StatsSettingsFileName), CurrentSettings());
}

void TStatistics::BattleStarted() {
    Current.Start(NowMs(), *W->Player1, *W->Player2);
}

void TStatistics::ShotResolved(int shooter, const TPlayerState* target, TCellPos cell, TShotResult result) {
    // Without a target board a sunk ship's type could not be looked up, so such a shot is left out
    // of the record.
    if (target) Current.RecordShot(shooter, *target, cell, result);
}

void TStatistics::BattleEnded(bool won) {
    Current.Finish(NowMs());
    // The side on turn sank the fleet, or gave up.
    const THrac* onTurn = W->CurrentPlayer->Opponent;
    if (!W->Demo) RecordTotals(won);
    if (!PoHre1->isChecked()) return;
    QString outcome;
    if (won)
        outcome = QStringLiteral("Zvítězil ") + onTurn->Name;
    else if (W->Demo)
        outcome = QStringLiteral("DEMO ukázka ukončena");
    else
        outcome = onTurn->Name + QStringLiteral(" to vzdal");
    if (!BattleWindow) BattleWindow = new TBattleStatsWindow(W);
    BattleWindow->ShowBattle(Current, W->Player1->Name, W->Player2->Name, outcome);
}

namespace {
TPlayerClass ClassOf(const THrac& player) {
    if (player.Kind != pkComputer) return TPlayerClass::Human;
    return TPlayerClass(int(TPlayerClass::ComputerWeak) + int(ComputerLevel()));
}
} // namespace

void TStatistics::RecordTotals(bool won) {
    TTotals totals;
    if (!LoadTotals(totals)) return;
    const THrac* onTurn = W->CurrentPlayer->Opponent;
    for (const THrac* player : {W->Player1, W->Player2}) {
        TGameResult result;
        result.Class = ClassOf(*player);
        result.Name = player->Name;
        result.Won = won ? player == onTurn : player != onTurn;
        result.FleetSunk = won;
        result.Shots = Current.Side(player->Number).Shots;
        totals.AddGame(result);
    }
    SaveTotals(totals);
    if (TotalsWindow && TotalsWindow->isVisible()) TotalsWindow->ShowTotals(totals);
}

bool TStatistics::LoadTotals(TTotals& totals) {
    const QString path = TotalsPath();
    switch (ReadTotalsFile(path, totals)) {
    case TTotalsFileState::Read:
    case TTotalsFileState::Missing:
        return true;
    case TTotalsFileState::Damaged: {
        // The damaged text is kept aside before the file is replaced, so nothing is lost.
        const QString copy = QString::fromLatin1(DamagedTotalsCopy);
        QFile::remove(copy);
        const bool kept = QFile::copy(path, copy);
        ShowMessage(
            QStringLiteral("Soubor se statistikou „%1“ je poškozený, statistika začíná znovu.").arg(path) +
            (kept ? QStringLiteral(" Původní obsah je uložen v souboru „%1“.").arg(copy) : QString()));
        return true;
    }
    case TTotalsFileState::Unreadable:
        ShowMessage(
            QStringLiteral("Soubor se statistikou „%1“ nelze přečíst, statistika se nezapíše.").arg(path));
        return false;
    }
    return false;
}

void TStatistics::SaveTotals(const TTotals& totals) {
    Reporting(QStringLiteral("Statistiku nelze uložit."), [&] { WriteTotalsFile(TotalsPath(), totals); });
}

void TStatistics::ShowTotals() {
    TTotals totals;
    const bool missing = !QFile::exists(TotalsPath());
    if (!LoadTotals(totals)) return;
    if (missing || totals.Empty()) SaveTotals(totals); // a missing or damaged file is created anew
    if (!TotalsWindow) {
        TotalsWindow = new TTotalsWindow(W);
        connect(TotalsWindow, &TTotalsWindow::ClearRequested, this,
                [this] { Dispatch([this] { ClearTotals(); }); });
    }
    TotalsWindow->ShowTotals(totals);
}

void TStatistics::ClearTotals() {
    if (!AskQuestion(QStringLiteral("Smazat statistiku všech hráčů?"))) return;
    const TTotals empty;
    SaveTotals(empty);
    if (TotalsWindow) TotalsWindow->ShowTotals(empty);
}
