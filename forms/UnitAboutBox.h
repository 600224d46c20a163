// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: the program's name, version and authors.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright; // the author line
    QLabel* Image1;
    QLabel* Comments; // the contact line
    QPushButton* OKButton;

    // On every showing: hints are shown here exactly when the main window shows them.
    void FormShow();

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;
};

extern TAboutBox* AboutBox;
// The main window whose hint switch the About window follows (the newest one).
extern QWidget* AboutBoxOwner;
