// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name dialog: asks for a player's new name; an empty name is refused.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TJmenoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TJmenoForm(QWidget* parent = nullptr);

    QLineEdit* EJmeno;
    QPushButton* BitBtn1; // OK, the default button
    QPushButton* BitBtn2; // Cancel

    // On creation and on every showing: the focus goes into the edit box.
    void FormCreate();
    // The edit box got the focus: select the whole text, so that typing replaces the old name.
    void EJmenoEnter();
    // Whether the dialog may close with the result it is closing with.
    bool FormCloseQuery();

    void setVisible(bool visible) override;
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TJmenoForm* JmenoForm;
