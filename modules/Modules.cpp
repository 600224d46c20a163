// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/Modules.h"

#include "FlotixModuleVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#ifndef FLOTIX_MODULES_FROM_BINARY
// Finds a module's shared library, loads it and hands out the address of one of its functions, or
// null with a reason for the player. ModuleFunction does this in a fixed order: locate the file,
// load it, compare versions, then resolve the requested name. ModuleCheckReport runs the same path
// for the entry points of both modules. The one piece of shared state is the directory override,
// which replaces the usual places to look.
#define FLOTIX_MODULES_FROM_BINARY "../lib/games/flotix"
#endif

QString InstalledModuleDir(const QString& executableDir) {
    // The default path is relative to the executable: /usr/bin gives /usr/lib/games/flotix once
    // cleanPath has folded the "..".
    return QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral(FLOTIX_MODULES_FROM_BINARY)));
}

namespace {
QString ModuleDirOverride;
} // namespace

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

void SetModuleDirForTests(const QString& dir) {
    ModuleDirOverride = dir;
}

void* ModuleFunction(const char* module, const char* function, QString* error) {
    const QString name = QString::fromLatin1(module);
    // Fills the module name into %1 of the reason and returns null, so each failing step can
    // return its result directly. A caller may pass no error string.
    auto fail = [&](const QString& why) -> void* {
        if (error) *error = why.arg(name) + QCoreApplication::translate("Modules", " Přeinstalujte hru.");
        return nullptr;
    };
    const QString path = ModulePath(module);
    if (path.isEmpty())
        return fail(QCoreApplication::translate("Modules", "Část programu %1 nebyla nalezena."));
    // Destroying this local object does not unload the library, so the returned address stays
    // valid.
    QLibrary library(path);
    // The loader's own text is English and names symbols; the person needs only what to do.
    if (!library.load())
        return fail(QCoreApplication::translate(
            "Modules", "Část programu %1 nelze načíst: soubor je poškozený, nebo to není část "
                       "této hry."));
    // Checked before any other entry point is called: a module of another build may expect other
    // types behind the same names.
    const auto version = reinterpret_cast<TModuleVersion>(library.resolve(ModuleVersionFunction));
    // A library without the version function is refused like one with a different number, and the
    // null test keeps it from being called.
    if (!version || version() != ProgramModuleVersion())
        return fail(QCoreApplication::translate("Modules", "Část programu %1 patří k jiné verzi hry."));
    if (void* found = reinterpret_cast<void*>(library.resolve(function))) return found;
    return fail(QCoreApplication::translate("Modules",
                                            "Část programu %1 nelze načíst: chybí v ní, co hra potřebuje."));
}

int ProgramModuleVersion() {
    return FLOTIX_MODULE_VERSION;
}
