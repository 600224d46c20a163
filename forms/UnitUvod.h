// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window shown while the program starts.
#include <QWidget>

class QLabel;

class TUvodniForm : public QWidget {
    Q_OBJECT
  public:
    explicit TUvodniForm(QWidget* parent = nullptr);

    QLabel* Label2; // "Zápočtový program"
    QLabel* Label1; // the game's name
    QLabel* Label3; // the author line
};

// Exists only during start-up.
extern TUvodniForm* UvodniForm;
