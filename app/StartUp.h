#pragma once
// The command line of the game:
//   --user-dir      keep flotix.cfg and every other file of the game in the per-user directory
//                   (the desktop entry passes it); without it the working directory, as always;
//   --check-sounds  start as usual, print where the sound files were found, and quit (status 0
//                   when sounds can be switched on). Proves an installed game finds its data without
//                   a sound card.
#include <QString>
#include <QStringList>

class THlavni;

inline constexpr char CheckSoundsOption[] = "--check-sounds";

// Before the main window is made: moves to the per-user directory when asked; returns the message
// to show once the window is up, or an empty string.
QString PrepareStartUp(const QStringList& arguments);
// Once the main window is shown: the message of PrepareStartUp, if any.
void FinishStartUp(const QString& message);
// The line --check-sounds prints: where the sounds come from and whether they can be switched on.
QString SoundCheckReport(const THlavni* window);
