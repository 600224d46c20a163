// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/UnitUvod.h"

#include "forms/FormLook.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <algorithm>

TUvodniForm* UvodniForm = nullptr;

namespace {
QLabel* AddLine(QWidget* parent, int top, int height, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(0, top, 353, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    return label;
}
// The title is drawn as large as its font allows up to the designed size; in Times New Roman bold
// at 64 px it is a little wider than the window, so it shrinks rather than being cut at both ends.
// Each size measured costs the splash a font of its own, so the search does not walk down from the
// designed size: a text's width grows with the size nearly in proportion, and for a short title two
// sizes above the proportional guess are more than the rounding of its glyphs' advances can make up.
QFont FittingFont(QFont font, const QString& text, int width) {
    const int designed = font.pixelSize();
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (wide <= width || designed <= 8) return font;
    font.setPixelSize(std::clamp(designed * width / wide + 2, 8, designed - 1));
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
} // namespace

TUvodniForm::TUvodniForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(tr("Úvod"));
    setFixedSize(354, 128);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setCursor(Qt::WaitCursor);

    // The title's size is found before any label gets its text: the first text wakes the
    // accessibility bridge, which waits for the session bus that start-up is meanwhile connecting to
    // in a thread of its own (app/StartUp.h).
    const QString title = tr("Hra FLOTIX");
    const QFont titleFont = FittingFont(SerifFont(64, true), title, 353 - 8);
    Label2 = AddLine(this, 4, 22, tr("Zápočtový program"), ClassicFont(13));
    Label1 = AddLine(this, 32, 70, title, titleFont);
    Label3 = AddLine(this, 104, 25, tr("Autor: tým FLOTIX"), SerifFont(13));
    CentreOnScreen(this);
}
