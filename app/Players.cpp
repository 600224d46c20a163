// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing who plays each side, the default names, and renaming.
#include "platform/Platform.h"
#include "app/UnitFLOTIX.h"
#include "forms/UnitAboutBox.h"
#include "forms/UnitJmeno.h"
#include "forms/UnitPravidla.h"
#include "placement/ui/THrac.h"
#include "net/ui/NetGame.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

// Menu handlers choose who plays each side, rename the players and open the about and rules
// windows. Clovek1Click serves both sides: the sender's group index picks the player, 1 left and 2
// right, and its tag the kind, 1 human, 2 computer, 3 network. It sets the kind first, then names
// that depend on it, and tells Net last, when both are settled.
void THlavni::Clovek1Click(QObject* Sender) {
    // A refused network choice ends here, before a player's kind or name changes.
    if (Tag(Sender) == 3 && !Net->Choose(Sender)) return;
    auto* item = qobject_cast<QAction*>(Sender);
    if (item) item->setChecked(true);
    THrac* player = nullptr;
    switch (GroupIndex(Sender)) {
    case 1:
        player = Player1;
        break;
    case 2:
        player = Player2;
        break;
    default:
        return;
    }
    switch (Tag(Sender)) {
    case 1:
        player->SetKind(pkHuman);
        break;
    case 2:
        player->SetKind(pkComputer);
        break;
    case 3:
        player->SetKind(pkNetwork);
        break;
    }
    if (player->Opponent->Kind == pkComputer) player->Opponent->SetName(tr("Počítač"));
    // The demo names replace the one just given to the opponent.
    if (Game->Demo()) {
        Player1->SetName(tr("Počítač I."));
        Player2->SetName(tr("Počítač II."));
    }
    Net->KindsChanged();
}

void THlavni::Jmeno1Click(QObject* Sender) {
    const int side = Tag(Sender);
    if (side != 1 && side != 2) return;
    QLabel* label = side == 1 ? LabelHrac1 : LabelHrac2;
    JmenoForm->EJmeno->setText(label->text());
    // Cancelling keeps the old name.
    if (JmenoForm->exec() != QDialog::Accepted) return;
    (side == 1 ? Player1 : Player2)->SetName(JmenoForm->EJmeno->text());
}

void THlavni::OHre1Click(QObject*) {
    AboutBox->exec();
}

void THlavni::Pravidla1Click(QObject*) {
    // One rules window: showing it again only brings it to the front.
    PravidlaForm->show();
    PravidlaForm->raise();
    PravidlaForm->activateWindow();
}
