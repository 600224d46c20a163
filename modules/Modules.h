// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parts of the program kept in modules of their own and loaded when first used: the sound player
// (Qt Multimedia, PulseAudio and the codecs under it) and the network transport (Qt Network and
// the Kerberos libraries under it). A game that has not yet sounded or played over the network
// does not load them, so the main window comes up sooner.
#include <QString>

// The file names of the modules, without directory.
inline constexpr char SoundModuleName[] = "libflotix-sound.so";
inline constexpr char NetModuleName[] = "libflotix-net.so";
// The sound module's entry points (the network module's are in net/NetTransport.h): the media
// player, silent where no audio output exists, and bool (QString* description) telling whether an
// audio output exists and which one is the default.
inline constexpr char CreateMediaBackendFunction[] = "FlotixCreateMediaBackend";
inline constexpr char DefaultAudioOutputFunction[] = "FlotixDefaultAudioOutput";
// Every module's version (modules/ModuleEntry.cpp), checked against ProgramModuleVersion() before
// any other entry point of the module is used.
inline constexpr char ModuleVersionFunction[] = "FlotixModuleVersion";
using TModuleVersion = int (*)();
int ProgramModuleVersion();

// The command-line check that proves an installed game has its modules.
inline constexpr char CheckModulesOption[] = "--check-modules";

// The module's directory in an installed tree whose executable lies in executableDir.
QString InstalledModuleDir(const QString& executableDir);

// The named function of a module, looked up beside the executable (the build tree), then in the
// installed module directory (or only in the directory tests set instead); nullptr with a Czech reason in
// `error`, which ends by saying to reinstall the game, when the module is missing, cannot be loaded, is
// of another version than the program, or lacks the function. A module once loaded stays for the life
// of the program.
void* ModuleFunction(const char* module, const char* function, QString* error = nullptr);
// The module's file beside the executable, else in the installed module directory; "" when neither.
QString ModulePath(const char* module);

// Test seam: modules are looked up in this directory only ("" returns to the real places).
void SetModuleDirForTests(const QString& dir);
