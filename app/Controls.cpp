// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Controls.h"

#include "app/Platform.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

QImage& TImage::Canvas() {
    if (Picture.isNull()) {
        // At the device's pixels: sharp on a high-density screen, the control's size at a ratio of 1.
        const qreal ratio = devicePixelRatioF();
        Picture = QImage(qCeil(width() * ratio), qCeil(height() * ratio), QImage::Format_RGB32);
        Picture.setDevicePixelRatio(ratio);
        Picture.fill(Qt::white);
    }
    return Picture;
}

void TImage::paintEvent(QPaintEvent*) {
    if (Picture.isNull()) return; // blank: the window colour shows through
    QPainter painter(this);
    painter.drawImage(0, 0, Picture);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        Dispatch(
            [&] { OnMouseDown(event->button(), int(event->position().x()), int(event->position().y())); });
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) Dispatch([&] { OnMouseMove(int(event->position().x()), int(event->position().y())); });
}

// The second press of a double click is a press as well; the left one runs the double-click handler first.
void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && OnDblClick) Dispatch(OnDblClick);
    mousePressEvent(event);
}

namespace {
class TMouseHook : public QObject {
  public:
    TMouseHook(QWidget* widget, std::function<void(int, int)> move, std::function<void(Qt::MouseButton)> down)
        : QObject(widget), Move(std::move(move)), Down(std::move(down)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseMove && Move) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            Dispatch([&] { Move(int(mouse->position().x()), int(mouse->position().y())); });
        } else if ((event->type() == QEvent::MouseButtonPress ||
                    event->type() == QEvent::MouseButtonDblClick) &&
                   Down && widget->isEnabled()) {
            Dispatch([&] { Down(static_cast<QMouseEvent*>(event)->button()); });
        }
        return false;
    }

  private:
    std::function<void(int, int)> Move;
    std::function<void(Qt::MouseButton)> Down;
};
} // namespace

namespace {
class TClickHook : public QObject {
  public:
    TClickHook(QWidget* widget, std::function<void()> fn) : QObject(widget), Fn(std::move(fn)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonRelease && widget->isEnabled()) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
                Dispatch(Fn);
        }
        return false;
    }

  private:
    std::function<void()> Fn;
};
} // namespace

void OnClick(QWidget* widget, std::function<void()> fn) {
    widget->installEventFilter(new TClickHook(widget, std::move(fn)));
}

TStaticText::TStaticText(const QString& caption, Qt::Orientation orientation, int pitch, QWidget* parent)
    : QWidget(parent), Caption(caption), Orientation(orientation), Pitch(pitch) {}

void TStaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QStringList words = Caption.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < words.size(); ++i) {
        if (Orientation == Qt::Vertical)
            painter.drawText(QRect(0, i * Pitch, width(), Pitch), Qt::AlignRight | Qt::AlignVCenter,
                             words[i]);
        else
            painter.drawText(QRect(i * Pitch, 0, Pitch, height()), Qt::AlignCenter, words[i]);
    }
}

void OnMouseMove(QWidget* widget, std::function<void(int, int)> fn) {
    widget->setMouseTracking(true);
    widget->installEventFilter(new TMouseHook(widget, std::move(fn), nullptr));
}

void OnMouseDown(QWidget* widget, std::function<void(Qt::MouseButton)> fn) {
    widget->installEventFilter(new TMouseHook(widget, nullptr, std::move(fn)));
}

namespace {
class TGlyphWhenShown : public QObject {
  public:
    TGlyphWhenShown(QAbstractButton* button, QStyle::StandardPixmap glyph) : QObject(button), Glyph(glyph) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* button = static_cast<QAbstractButton*>(watched);
            button->removeEventFilter(this);
            button->setIcon(button->style()->standardIcon(Glyph));
            deleteLater();
        }
        return false;
    }

  private:
    QStyle::StandardPixmap Glyph;
};
} // namespace

void SetGlyphWhenShown(QAbstractButton* button, QStyle::StandardPixmap glyph) {
    button->installEventFilter(new TGlyphWhenShown(button, glyph));
}
