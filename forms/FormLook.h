// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the small windows share: the classic dialog font and placement in the middle of the screen.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStringList>
#include <QWidget>

// The families in their order of preference, without those not installed here. A missing family at
// the head of the list ends at the same font, but only after fontconfig's fallback search, which
// every control's font would go through at start-up; the installed families are read once.
inline QStringList InstalledFamilies(const QStringList& preferred) {
    const QStringList here = QFontDatabase::families();
    QStringList installed;
    for (const QString& family : preferred)
        if (here.contains(family, Qt::CaseInsensitive)) installed << family;
    return installed.isEmpty() ? preferred : installed;
}

// "MS Sans Serif" where it exists; otherwise metric-compatible fonts that carry the Czech letters.
inline QFont ClassicFont(int pixelSize, bool bold = false) {
    static const QStringList families = InstalledFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// "Times New Roman" resolves to Liberation Serif where the original is missing.
inline QFont SerifFont(int pixelSize, bool bold = false) {
    static const QStringList families =
        InstalledFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                           QStringLiteral("DejaVu Serif")});
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

inline void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

// Every window of the game shows the game's icon and closes with Esc (a dialog's Esc is its Zrušit).
inline void GameWindowKeys(QWidget* window) {
    window->setWindowIcon(QIcon(QStringLiteral(":/flotix.png")));
    if (qobject_cast<QDialog*>(window)) return;
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

// Where OK stands beside Zrušit: as the platform's questions place them, so that every dialog agrees.
inline bool OkBeforeCancel(const QWidget* dialog) {
    const int layout = dialog->style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, dialog);
    return layout != QDialogButtonBox::MacLayout && layout != QDialogButtonBox::GnomeLayout;
}
