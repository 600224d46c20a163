// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UnitPravidla.h"

#include "forms/FormLook.h"

#include <QFile>
#include <QIcon>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TPravidlaForm* PravidlaForm = nullptr;

TPravidlaForm::TPravidlaForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Pravidla hry FLOTIX"));
    setToolTip(QStringLiteral("Formulář s pravidly"));
    GameWindowKeys(this);
    setFont(ClassicFont(11));
    // A sizeable window of about 548 x 549 with its frame, at its designed place.
    resize(540, 515);
    move(196, 67);

    PravidlaText = new QPlainTextEdit(this);
    PravidlaText->setReadOnly(true);
    PravidlaText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PravidlaText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFile rules(QStringLiteral(":/pravidla.txt"));
    if (rules.open(QIODevice::ReadOnly)) PravidlaText->setPlainText(QString::fromUtf8(rules.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PravidlaText);
    // Closing only hides the window (no delete-on-close): it is made once and shown again.
}
