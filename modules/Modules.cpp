// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/Modules.h"

#include "net/NetTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#ifndef FLOTIX_MODULES_FROM_BINARY
#define FLOTIX_MODULES_FROM_BINARY "../lib/games/flotix"
#endif

QString InstalledModuleDir(const QString& executableDir) {
    return QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral(FLOTIX_MODULES_FROM_BINARY)));
}

namespace {
QString ModuleDirOverride;

// The module's file beside the executable, else in the installed module directory; "" when neither.
QString ModulePath(const char* module) {
    QStringList dirs(ModuleDirOverride);
    if (ModuleDirOverride.isEmpty()) {
        const QString executableDir = QCoreApplication::applicationDirPath();
        dirs = QStringList{executableDir, InstalledModuleDir(executableDir)};
    }
    for (const QString& dir : dirs) {
        const QString path = QDir(dir).filePath(QString::fromLatin1(module));
        if (QFile::exists(path)) return path;
    }
    return QString();
}
} // namespace

void SetModuleDirForTests(const QString& dir) {
    ModuleDirOverride = dir;
}

void* ModuleFunction(const char* module, const char* function, QString* error) {
    const QString name = QString::fromLatin1(module);
    const QString path = ModulePath(module);
    if (path.isEmpty()) {
        if (error) *error = QStringLiteral("Část programu %1 nebyla nalezena.").arg(name);
        return nullptr;
    }
    QLibrary library(path);
    if (void* found = reinterpret_cast<void*>(library.resolve(function))) return found;
    if (error) *error = QStringLiteral("Část programu %1 nelze načíst: %2").arg(name, library.errorString());
    return nullptr;
}

QString ModuleCheckReport(bool* ok) {
    QString error;
    *ok = ModuleFunction(SoundModuleName, CreateMediaBackendFunction, &error) &&
          ModuleFunction(SoundModuleName, DefaultAudioOutputFunction, &error) &&
          ModuleFunction(NetModuleName, CreateNetTransportFunction, &error) &&
          ModuleFunction(NetModuleName, LocalAddressesFunction, &error);
    if (!*ok) return QStringLiteral("modules missing: %1").arg(error);
    return QStringLiteral("modules %1")
        .arg(QDir::toNativeSeparators(QFileInfo(ModulePath(SoundModuleName)).absolutePath()));
}
