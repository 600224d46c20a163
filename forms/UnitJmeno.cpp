// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UnitJmeno.h"

#include "platform/Controls.h"
#include "platform/Platform.h"
#include "forms/FormLook.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TJmenoForm* JmenoForm = nullptr;

TJmenoForm::TJmenoForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setWindowTitle(tr("Jméno hráče"));
    setFont(ClassicFont(11));
    setFixedSize(203, 93);
    GameWindowKeys(this);

    EJmeno = new QLineEdit(this);
    EJmeno->setGeometry(20, 20, 165, 21);
    EJmeno->installEventFilter(this);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    SetGlyphWhenShown(BitBtn1, QStyle::SP_DialogOkButton);
    const bool okFirst = OkBeforeCancel(this);
    BitBtn1->setGeometry(okFirst ? 20 : 112, 56, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    BitBtn2 = new QPushButton(tr("Zrušit"), this);
    SetGlyphWhenShown(BitBtn2, QStyle::SP_DialogCancelButton);
    BitBtn2->setGeometry(okFirst ? 112 : 20, 56, 75, 25);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Tab goes through the buttons as they stand, left to right.
    QPushButton* first = okFirst ? BitBtn1 : BitBtn2;
    setTabOrder(EJmeno, first);
    setTabOrder(first, okFirst ? BitBtn2 : BitBtn1);
    CentreOnScreen(this);
    FormCreate();
}

void TJmenoForm::FormCreate() {
    EJmeno->setFocus(Qt::OtherFocusReason);
}

void TJmenoForm::EJmenoEnter() {
    EJmeno->selectAll();
}

bool TJmenoForm::FormCloseQuery() {
    if (result() != QDialog::Accepted || !EJmeno->text().isEmpty()) return true;
    ShowMessage(tr("Není vyplněné jméno!"));
    EJmeno->setFocus(Qt::OtherFocusReason);
    return false;
}

void TJmenoForm::setVisible(bool visible) {
    if (visible && !isVisible()) CentreOnScreen(this);
    QDialog::setVisible(visible);
}

void TJmenoForm::done(int result) {
    // The result is known to the close query the way a modal result is: set before asking.
    setResult(result);
    if (!FormCloseQuery()) return;
    QDialog::done(result);
}

void TJmenoForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormCreate();
    // Reopened with the focus already in the edit box, no new focus-in may come: select here too.
    if (EJmeno->hasFocus()) EJmenoEnter();
}

bool TJmenoForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EJmeno && event->type() == QEvent::FocusIn) EJmenoEnter();
    return QDialog::eventFilter(watched, event);
}
