// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UnitAboutBox.h"

#include "platform/Platform.h"
#include "forms/FormLook.h"
#include "lang/ui/Translations.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

// Builds a small fixed-size, stay-on-top dialog with a framed panel of two pictures and four text
// lines above an OK button. The constructor lays everything out in absolute pixels and keeps the
// text lines centred when the language changes. Each change from hidden to visible passes through
// setVisible, which places the window, and then showEvent, which brings the tooltips into line
// with AboutBoxOwner.
TAboutBox* AboutBox = nullptr;
QWidget* AboutBoxOwner = nullptr;

namespace {
QLabel* AddLabel(QWidget* parent, const QRect& place, const QString& text, const QString& hint) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setToolTip(hint);
    return label;
}

QLabel* AddPicture(QWidget* parent, const QRect& place, const QString& hint) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(place);
    picture->setPixmap(QPixmap(QStringLiteral(":/flotix.png")));
    // Stretches the image to the label's rectangle; without this a larger picture would be cropped
    // to it.
    picture->setScaledContents(true);
    picture->setToolTip(hint);
    return picture;
}
} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setWindowTitle(tr("O hře FLOTIX"));
    setToolTip(tr("O hře FLOTIX ..."));
    setFont(ClassicFont(11));
    setFixedSize(297, 146);
    // For a dialog this sets only the icon, since QDialog itself already rejects on Esc.
    GameWindowKeys(this);

    // Lowered outside, raised inside: an etched frame around the information.
    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 281, 97);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    const QString pictureHint = tr("Tak o tomhle je tadle hra ...");
    ProgramIcon = AddPicture(Panel1, QRect(16, 32, 33, 33), pictureHint);
    ProductName = AddLabel(Panel1, QRect(64, 24, 148, 13), tr("Zápočtový program - hra FLOTIX"),
                           tr("Jo, jo zápočet to je"));
    Version = AddLabel(Panel1, QRect(98, 40, 81, 13), tr("Verze 1.01.03.01"), tr("No, už je to několikátá"));
    Copyright =
        AddLabel(Panel1, QRect(90, 56, 94, 13), tr("Autor: tým FLOTIX"), tr("Kdo to všechno spískal"));
    Image1 = AddPicture(Panel1, QRect(232, 32, 33, 33), pictureHint);
    Comments =
        AddLabel(Panel1, QRect(82, 72, 112, 13), tr("Nápady a chyby vítány"), tr("Každý nápad se hodí"));
    // Centred over their designed places, so that a slightly wider font or a longer translation does
    // not cut them off.
    const auto centre = [this] {
        for (QLabel* label : {ProductName, Version, Copyright, Comments}) {
            label->setAlignment(Qt::AlignCenter);
            // The width only grows, and the middle stays put: ProductName at x 64, width 148 has
            // its middle at 138, so a text needing 170 moves it to x 53. Running this again gives
            // the same place, so repeated language changes cause no drift.
            const int width = std::max(label->width(), label->sizeHint().width());
            const int middle = label->x() + label->width() / 2;
            label->setGeometry(middle - width / 2, label->y(), width, label->height());
        }
    };
    centre();
    // Passing this as the context drops the connection when the dialog is destroyed, so the lambda
    // cannot touch deleted labels.
    connect(&TTranslations::Instance(), &TTranslations::Changed, this, centre);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(111, 116, 75, 25);
    OKButton->setToolTip(tr("Todle zmáčkni"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    CentreOnScreen(this);
}

void TAboutBox::FormShow() {
    SetShowHints(this, ShowHints(AboutBoxOwner));
}

void TAboutBox::setVisible(bool visible) {
    // Checked before the base call, while isVisible still tells the old state: showing an already
    // open window leaves it where the user moved it.
    if (visible && !isVisible()) CentreOnScreen(this);
    QDialog::setVisible(visible);
}

void TAboutBox::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}
