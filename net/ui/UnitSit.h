// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connection dialog of a network game: host one (a port, this machine's addresses and the game
// code to read to the other player) or join one (address, port, game code), the address chosen from
// the games found on the local network or typed. It stays open while the connection is being made and
// closes with OK once the other side is known.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TGameBrowser;
class TNetGame;

class TSitForm : public QDialog {
    Q_OBJECT
  public:
    TSitForm(TNetGame* game, QWidget* parent);

    QTabWidget* Tabs;
    // Host a game.
    QSpinBox* HostPort;
    QLabel* Addresses;
    QLabel* CodeLabel;
    QPushButton* HostButton;
    // Join a game.
    QLineEdit* JoinAddress;
    QSpinBox* JoinPort;
    QLineEdit* JoinCode;
    QPushButton* JoinButton;
    // The games found on the local network, live while the join tab has been shown; a game this copy
    // cannot play is greyed with the reason. FoundState says in one line what the list shows or why
    // it cannot.
    QListWidget* FoundGames;
    QLabel* FoundState;
    TGameBrowser* Browser = nullptr;

    QLabel* State;
    QPushButton* CancelButton;
    QString Failure;        // why the connection was not made (empty after Cancel)
    bool Cancelled = false; // the person closed the dialog (Zrušit, Esc)

    void HostButtonClick();
    void JoinButtonClick();
    // A game of the list chosen: its address and port fill the fields.
    void FoundGameChosen(QListWidgetItem* item);

  protected:
    void reject() override;

  private:
    void Waiting(const QString& text);
    void StartBrowsing();
    void ShowFoundGames();
    TNetGame* Game;
};

// Test seam: when set, the dialog is handed here instead of being shown; the result says whether the
// connection was made.
using TSitFormHook = std::function<bool(TSitForm& form)>;
void SetSitFormHook(TSitFormHook hook);
// Runs the dialog (or the hook); true when connected.
bool ExecuteSitForm(TSitForm& form);
