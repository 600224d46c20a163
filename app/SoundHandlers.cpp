// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnitFLOTIX.h"
#include "sound/MediaPlayer.h"
#include "sound/SoundDir.h"
#include "sound/SoundTable.h"

#include <QAction>
#include <QFile>
#include <QThread>

void THlavni::PlaySoundEffect(TSoundEffect effect) {
    if (!Zvuky1->isChecked()) return;
    MP1->FileName = SoundFilePath(SoundDir, SoundFiles[ChooseSoundFile(effect)]);
    // Sounds never overlap: wait for the previous one to end, deliberately without handling events
    // (the board stands still meanwhile). The player's report is bounded by the clip's length, so
    // this ends even when the media service never reports the end.
    while (MP1->Playing())
        QThread::msleep(5);
    MP1->Open();
    MP1->Play();
}

void THlavni::TestSoundFiles() {
    SoundDir = FindSoundDirectory(ExecutableDir());
    for (const char* name : SoundFiles) {
        if (!QFile::exists(SoundFilePath(SoundDir, name))) {
            // Sounds stay off until the program is started again.
            Zvuky1->setChecked(false);
            Zvuky1->setEnabled(false);
            return;
        }
    }
}
