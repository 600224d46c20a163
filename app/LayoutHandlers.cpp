// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The generator button and the layout files of the placing player.
#include "platform/Platform.h"
#include "app/UnitFLOTIX.h"
#include "layouts/Generator.h"
#include "layouts/LayoutFile.h"
#include "placement/ui/THrac.h"
#include "placement/ui/BoardDrawing.h"

#include <QAction>

void THlavni::ButtonGenerateClick(QObject*) {
    PlaySoundEffect(seGenerate);
    GenerateFleet(Game->Edit().Layout, Game->Zone());
    RefreshPlacementButtons();
    CurrentPlayer()->ClearBoard();
    DrawPlacedShips(Game->Edit().Layout, CurrentPlayer()->Board);
}

void THlavni::B1SAVEClick(QObject*) {
    if (!SaveDialogNL->Execute(this)) return;
    WriteLayoutFile(SaveDialogNL->FileName, BuildLayoutRecord(Game->Edit().Layout, DotekRohy1->isChecked()));
}

void THlavni::ButtonLoadClick(QObject*) {
    if (!OpenDialogNL->Execute(this)) return;
    TLayoutFileRecord record;
    const QString badFile = tr("Nelze nahrát. Špatný soubor!");
    if (!ReadLayoutFile(OpenDialogNL->FileName, record)) {
        ShowMessage(badFile);
        return;
    }
    switch (CheckLayoutRecord(record, DotekRohy1->isChecked())) {
    case TLayoutCheck::CornerRule:
        ShowMessage(tr("Nelze nahrát. Uloženo v nastavení s dotýkáním rohů!"));
        return;
    case TLayoutCheck::BadFile:
        ShowMessage(badFile);
        return;
    case TLayoutCheck::Ok:
        break;
    }
    TakeLayoutRecord(record, Game->Edit().Layout);
    RefreshPlacementButtons();
    CurrentPlayer()->ClearBoard();
    DrawPlacedShips(Game->Edit().Layout, CurrentPlayer()->Board);
}
