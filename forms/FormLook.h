#pragma once
// What the small windows share: the classic dialog font and placement in the middle of the screen.
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

// "MS Sans Serif" where it exists; otherwise metric-compatible fonts that carry the Czech letters.
inline QFont ClassicFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// "Times New Roman" resolves to Liberation Serif where the original is missing.
inline QFont SerifFont(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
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
