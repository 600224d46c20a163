// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"

#include "app/CommandLine.h"
#include "platform/Platform.h"
#include "modules/Modules.h"
#include "net/NetDiscovery.h"
#include "net/NetTransport.h"
#include "settings/UserDir.h"
#include "sound/SoundDir.h"
#include "sound/SoundTable.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <fontconfig/fontconfig.h>

// Picks the data directory at start-up, locates the sound files and answers the command line's
// checks with printed lines and an exit status. PrepareStartUp hands back a message that
// FinishStartUp shows later, once there is a window. For the sound check, LocateSoundFiles feeds
// WhySilent and SoundCheckReport, and RunChecks joins their results into the status.
QString PrepareStartUp(bool userDir) {
    return userDir ? EnterUserDataDir(UserDataDir()) : QString();
}

QString PrepareStartUp(const QStringList& arguments) {
    return ApplyDirectoryOptions(arguments);
}

void FinishStartUp(const QString& message) {
    if (!message.isEmpty()) ShowMessage(message);
}

TSoundFiles LocateSoundFiles(bool userDir) {
    QString base = QDir::currentPath();
    if (userDir) {
        // The window would enter it only if it can write there; it is not made here.
        const QFileInfo dir(UserDataDir());
        if (dir.isDir() && dir.isWritable()) base = dir.absoluteFilePath();
    }
    const QString installed = InstalledDataDir(ExecutableDir());
    TSoundFiles found;
    // The installed directory is taken only when base holds no sound file at all and it holds at
    // least one. A single file in base keeps base, and Complete is then false if others are
    // absent.
    found.Dir = !HoldsAnySoundFile(base) && HoldsAnySoundFile(installed) ? installed : base;
    found.Dir = QDir::cleanPath(QDir(found.Dir).absolutePath());
    found.Complete = std::all_of(std::begin(SoundFiles), std::end(SoundFiles), [&](const char* name) {
        return QFile::exists(SoundFilePath(found.Dir, name));
    });
    return found;
}

// No value means that sound can be played. The reason is either the module's loading error or the
// lack of an output.
std::optional<QString> WhySilent() {
    QString error;
    using TAsk = bool (*)(QString*);
    // The cast must match the signature the sound module exports, as nothing checks it when the
    // program is built or run.
    auto ask = reinterpret_cast<TAsk>(ModuleFunction(SoundModuleName, DefaultAudioOutputFunction, &error));
    if (!ask) return error;
    QString description;
    if (!ask(&description)) return QCoreApplication::translate("StartUp", "žádný zvukový výstup");
    return std::nullopt;
}

QString SoundCheckReport(const TSoundFiles& files, const std::optional<QString>& silence) {
    const QString dir = QDir::toNativeSeparators(files.Dir);
    // Missing files are reported before silence, which RunChecks does not look into in that case.
    if (!files.Complete) return QStringLiteral("sounds missing %1").arg(dir);
    if (silence) return QStringLiteral("sounds silent %1: %2").arg(dir, *silence);
    return QStringLiteral("sounds available %1").arg(dir);
}

QString ModuleCheckReport(bool* ok) {
    QString error;
    *ok = ModuleFunction(SoundModuleName, CreateMediaBackendFunction, &error) &&
          ModuleFunction(SoundModuleName, DefaultAudioOutputFunction, &error) &&
          ModuleFunction(NetModuleName, CreateNetTransportFunction, &error) &&
          ModuleFunction(NetModuleName, LocalAddressesFunction, &error) &&
          ModuleFunction(NetModuleName, CreateNetAnnouncerFunction, &error) &&
          ModuleFunction(NetModuleName, CreateNetBrowserFunction, &error);
    if (!*ok) return QStringLiteral("modules missing: %1").arg(error);
    return QStringLiteral("modules %1")
        .arg(QDir::toNativeSeparators(QFileInfo(ModulePath(SoundModuleName)).absolutePath()));
}

int RunChecks(const TCommandLine& commandLine) {
    bool ok = true;
    const auto print = [](const QString& line) {
        std::printf("%s\n", line.toLocal8Bit().constData());
        // Flushed line by line, so the first result is out before the next check loads anything.
        std::fflush(stdout);
    };
    if (commandLine.CheckSounds) {
        const TSoundFiles files = LocateSoundFiles(commandLine.UserDir);
        // Asking for the output loads the sound module: only where there is something to play.
        const std::optional<QString> silence = files.Complete ? WhySilent() : std::nullopt;
        print(SoundCheckReport(files, silence));
        ok = ok && files.Complete && !silence;
    }
    // Runs even after a failed sound check; one failure is enough for status 1.
    if (commandLine.CheckModules) {
        bool found = false;
        print(ModuleCheckReport(&found));
        ok = ok && found;
    }
    return ok ? 0 : 1;
}

void LoadFontConfiguration() {
    FcInit();
}

void ConnectSessionBus() {
    // Qt keeps this connection and shares it with later callers, so the returned object can be
    // dropped.
    QDBusConnection::sessionBus();
}
