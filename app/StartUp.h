#pragma once
// The command line of the game:
//   --user-dir      keep flotix.cfg and every other file of the game in the per-user directory
//                   (the desktop entry passes it); without it the working directory, as always;
//   --check-sounds  start as usual, print where the sound files were found, and quit (status 0
//                   when sounds can be switched on). Proves an installed game finds its data without
//                   a sound card.
//   --check-modules print where the modules loaded on first use (modules/Modules.h) are, and quit
//                   (status 0 when both can be loaded).
#include <QString>
#include <QStringList>
#include <thread>

class THlavni;

inline constexpr char CheckSoundsOption[] = "--check-sounds";

// Before the main window is made: moves to the per-user directory when asked; returns the message
// to show once the window is up, or an empty string.
QString PrepareStartUp(const QStringList& arguments);
// Once the main window is shown: the message of PrepareStartUp, if any.
void FinishStartUp(const QString& message);
// The line --check-sounds prints: where the sounds come from and whether they can be switched on.
QString SoundCheckReport(const THlavni* window);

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
