// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a classic form library offers and Qt lacks, in one place: a tag and a group index on every
// control and menu item, the silent abort dropped by the event dispatch, hints switched per window,
// the screen cursor, modal messages and file dialogs with a seam for tests.
#include <QApplication>
#include <QString>
#include <functional>

class QObject;
class QWidget;

int Tag(const QObject* object);
void SetTag(QObject* object, int tag);
int GroupIndex(const QObject* object);
void SetGroupIndex(QObject* object, int group);

// The application title: the caption of every message box.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Drops the silent abort and reports any other exception that leaves an event handler in the
// standard error box; the event loop goes on.
class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
// Runs a handler the way the event dispatch does (the program calls handlers directly too).
// Returns false when it ended with an exception.
bool Dispatch(const std::function<void()>& handler);

// Hints (tooltips) are shown for a window's controls only while its hint display is on.
void SetShowHints(QWidget* window, bool on);
bool ShowHints(const QWidget* window);
// Installs the application-wide filter that enforces the above (idempotent).
void InstallHintSwitch();
// Why a menu item or a control is greyed: while it is disabled its hint says this instead of what it
// does (its own hint stays for when it is enabled), and a disabled menu item shows it too, under the
// same switch as the window's hints. Empty: no reason, the own hint as ever.
void SetWhyDisabled(QObject* itemOrControl, const QString& why);
QString WhyDisabled(const QObject* itemOrControl);
// The window a control belongs to; a menu belongs to the window it drops down from.
QWidget* OwnerWindow(QWidget* widget);

// The screen cursor: hourglass or default (not a stack).
void SetHourglassCursor();
void SetDefaultCursor();

enum class TMessageKind { Message, Question, Error };
// Modal boxes with the application title as caption: a message (OK, no icon), a question (OK and
// Cancel, no icon; true only for OK) and the standard error box.
void ShowMessage(const QString& text);
bool AskQuestion(const QString& text);
// A question whose OK deletes or gives up something: Zrušit is the default, so Enter keeps things.
bool AskRiskyQuestion(const QString& text);
void ShowErrorBox(const QString& text);
// Test seam: when set, every box goes here instead of the screen; the result answers a question.
using TMessageHook = std::function<bool(TMessageKind kind, const QString& text)>;
void SetMessageHook(TMessageHook hook);
// The same seam for a hook that also needs to know which button a question has as its default.
struct TMessageBox {
    TMessageKind Kind;
    QString Text;
    bool CancelByDefault; // a risky question: Enter keeps things
};
using TMessageBoxHook = std::function<bool(const TMessageBox& box)>;
void SetMessageBoxHook(TMessageBoxHook hook);

// An open or save file dialog with a filter, a default extension and a fixed initial directory.
class TFileDialog {
  public:
    enum TKind { Open, Save };
    explicit TFileDialog(TKind kind) : Kind(kind) {}
    TKind Kind;
    QString Filter;     // "description|pattern|description|pattern"
    QString DefaultExt; // without the dot
    QString InitialDir;
    QString FileName; // the chosen file after Execute
    bool Execute(QWidget* parent);
};
// Test seam: when set, Execute asks it instead of showing a dialog.
using TFileDialogHook = std::function<bool(TFileDialog& dialog)>;
void SetFileDialogHook(TFileDialogHook hook);
