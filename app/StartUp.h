// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up of the game and the checks of its command line (app/CommandLine.h):
//   --user-dir      keep flotix.cfg and every other file of the game in the per-user directory
//                   (the desktop entry passes it); without it the working directory, as always;
//   --check-sounds  print where the sound files would be taken from and whether sound can be played
//                   (status 0 when it can). Proves an installed game finds its data.
//   --check-modules print where the modules loaded on first use (modules/Modules.h) are (status 0
//                   when both can be loaded).
// The checks make no window and write nothing, not even the per-user directory.
#include <QString>
#include <QStringList>
#include <optional>
#include <thread>

struct TCommandLine;

inline constexpr char CheckSoundsOption[] = "--check-sounds";

// Before the main window is made: moves to the per-user directory when asked; returns the message
// to show once the window is up, or an empty string.
QString PrepareStartUp(bool userDir);
QString PrepareStartUp(const QStringList& arguments); // the same, --user-dir looked up in the list
// Once the main window is shown: the message of PrepareStartUp, if any.
void FinishStartUp(const QString& message);

// Where the sound files would be taken from, found as the window finds them at start-up (the
// per-user directory when asked for and usable, else the working directory; then the installed data
// directory) but without entering or making the per-user directory.
struct TSoundFiles {
    QString Dir;           // absolute
    bool Complete = false; // every sound file is there
};
TSoundFiles LocateSoundFiles(bool userDir);
// Empty when the sound module finds an audio output, else the reason sound cannot be played.
std::optional<QString> WhySilent();
// The line --check-sounds prints: "sounds available DIR", "sounds silent DIR: reason" or
// "sounds missing DIR".
QString SoundCheckReport(const TSoundFiles& files, const std::optional<QString>& silence);
// What --check-modules prints: "modules <directory>" when every entry point of both modules can be
// had, else "modules missing: <reason>".
QString ModuleCheckReport(bool* ok);
// Runs the checks the command line asks for (an application object exists, no window); prints a line
// for each and returns the exit status.
int RunChecks(const TCommandLine& commandLine);

// Start-up work that needs no window, done in a thread of its own while the main thread goes on;
// Wait() (or the end of the scope) joins it.
class TBackgroundWork {
  public:
    explicit TBackgroundWork(void (*work)()) : Thread(work) {}
    ~TBackgroundWork() { Wait(); }
    TBackgroundWork(const TBackgroundWork&) = delete;
    TBackgroundWork& operator=(const TBackgroundWork&) = delete;
    void Wait() {
        if (Thread.joinable()) Thread.join();
    }

  private:
    std::thread Thread;
};
// Reads the font configuration, which the splash's first font would otherwise wait for. It touches
// no Qt object, so it runs while the application object is being made.
void LoadFontConfiguration();
// Connects to the session bus, which the accessibility bridge waits for when the splash's first
// label gets its text; where no session bus runs, the attempt to start one forks the program and
// takes milliseconds. Only once the application object exists.
void ConnectSessionBus();
