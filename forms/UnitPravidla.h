// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules window: the full rules of the game, shown beside the game without blocking it.
#include <QWidget>

class QPlainTextEdit;

class TPravidlaForm : public QWidget {
    Q_OBJECT
  public:
    explicit TPravidlaForm(QWidget* parent = nullptr);

    QPlainTextEdit* PravidlaText;
};

extern TPravidlaForm* PravidlaForm;
