// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules window: the full rules of the game, shown beside the game without blocking it.
#include <QWidget>

class QTextEdit;

class TPravidlaForm : public QWidget {
    Q_OBJECT
  public:
    explicit TPravidlaForm(QWidget* parent = nullptr);

    QTextEdit* PravidlaText;
};

extern TPravidlaForm* PravidlaForm;

// Shows the rules text: each line of it a paragraph the view wraps at its width, and each run of
// lines holding tabs a table whose columns line up in any font.
void ShowRules(QTextEdit* view, const QString& text);
