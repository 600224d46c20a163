// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connection dialog of a network game: host one (a port, this machine's addresses and the game
// code to read to the other player) or join one (address, port, game code). It stays open while the
// connection is being made and closes with OK once the other side is known.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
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

    QLabel* State;
    QPushButton* CancelButton;
    QString Failure;        // why the connection was not made (empty after Cancel)
    bool Cancelled = false; // the person closed the dialog (Zrušit, Esc)

    void HostButtonClick();
    void JoinButtonClick();

  protected:
    void reject() override;

  private:
    void Waiting(const QString& text);
    TNetGame* Game;
};

// Test seam: when set, the dialog is handed here instead of being shown; the result says whether the
// connection was made.
using TSitFormHook = std::function<bool(TSitForm& form)>;
void SetSitFormHook(TSitFormHook hook);
// Runs the dialog (or the hook); true when connected.
bool ExecuteSitForm(TSitForm& form);
