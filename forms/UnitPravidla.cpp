// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UnitPravidla.h"

#include "forms/FormLook.h"
#include "lang/Translations.h"

#include <QFile>
#include <QIcon>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TPravidlaForm* PravidlaForm = nullptr;

TPravidlaForm::TPravidlaForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Pravidla hry FLOTIX"));
    setToolTip(tr("Formulář s pravidly"));
    GameWindowKeys(this);
    setFont(ClassicFont(11));
    // A sizeable window of about 548 x 549 with its frame, at its designed place.
    resize(540, 515);
    move(196, 67);

    PravidlaText = new QPlainTextEdit(this);
    PravidlaText->setReadOnly(true);
    PravidlaText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PravidlaText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PravidlaText->setPlainText(RulesText());
    // The rules in the language chosen now; the text is read again at the top.
    connect(&TTranslations::Instance(), &TTranslations::Changed, this,
            [this] { PravidlaText->setPlainText(RulesText()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PravidlaText);
    // Closing only hides the window (no delete-on-close): it is made once and shown again.
}
