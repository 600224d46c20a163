// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A shot at a cell button of the board under fire, and the "o" marks.
#include "platform/Platform.h"
#include "app/UnitFLOTIX.h"
#include "battle/ShotRules.h"
#include "model/Abort.h"
#include "model/GameRules.h"
#include "placement/ui/THrac.h"
#include "net/ui/NetGame.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {
// What the window shows and plays while a shot is resolved.
class TWindowShotEvents : public TShotEvents {
  public:
    TWindowShotEvents(THlavni* window, THrac* target, TRevealMode reveal, QString prefix)
        : Window(window), Target(target), Reveal(reveal), Prefix(std::move(prefix)) {}
    void PlayMiss() override { Window->PlaySoundEffect(seMiss); }
    void PlayHit() override { Window->PlaySoundEffect(seHit); }
    void PlaySunk() override { Window->PlaySoundEffect(seSunk); }
    void ShowOutcome(const char* outcome) override {
        Window->ShowStatus(Prefix + QCoreApplication::translate("ShotRules", outcome));
    }
    void CountChanged(int type, int remaining) override {
        Target->CountLabels[type]->setText(QString::number(remaining));
    }
    void RevealNeighbour(TCellPos cell) override {
        QPushButton* button = Target->Cells[cell.Col][cell.Row].Button;
        switch (Reveal) {
        case rmNone:
            break;
        case rmMark:
            AbortIf(!button, "Mackas neexistujici butonek!!!");
            button->setText(QString());
            Window->Button1MouseDown(button, Qt::RightButton);
            break;
        case rmFull:
            Window->HideCellButton(button);
            break;
        }
    }

  private:
    THlavni* Window;
    THrac* Target;
    TRevealMode Reveal;
    QString Prefix;
};
} // namespace

void THlavni::CellButtonClick(QObject* Sender) {
    if (!Game->InBattle()) return;
    auto* button = qobject_cast<QPushButton*>(Sender);
    AbortIf(!button, "Mackas neexistujici butonek!!!");
    if (Net->InterceptShot(button)) return; // a network battle: shots cross the wire first
    button->hide();
    const int tag = Tag(button);
    AbortIf(tag < 0 || tag > 99, "Mackas neexistujici butonek!!!");
    const TCellPos cell{uint8_t(tag / 10), uint8_t(tag % 10)};
    THrac* target = CurrentPlayer();
    const QString prefix = target->Opponent->Name + QStringLiteral(": ") + QChar('A' + cell.Col) +
                           QString::number(cell.Row + 1) + QStringLiteral(" -> ");
    TWindowShotEvents events(this, target, Game->Rules().Reveal, prefix);
    const TShotResult result = ResolveShot(*target, Game->Zone(), cell, events);
    Game->ShotResolved(target->Opponent->Number, target, cell, result);
    if (result == TShotResult::Miss) {
        PassTurn();
    } else if (result == TShotResult::FleetSunk) {
        TGameEnd end;
        end.How = TEndHow::FleetSunk;
        end.Winner = target->Opponent->Number;
        EndGame(end);
    }
}

void THlavni::Button1MouseDown(QObject* Sender, Qt::MouseButton Button) {
    if (!Game->InBattle()) return;
    auto* button = qobject_cast<QPushButton*>(Sender);
    if (!button) return;
    if (Button == Qt::RightButton)
        button->setText(button->text().isEmpty() ? QStringLiteral("o") : QString());
    else
        button->setText(QString());
}

void THlavni::HideCellButton(QPushButton* button) {
    AbortIf(!button, "Mackas neexistujici butonek!!!");
    button->hide();
}
