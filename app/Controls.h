// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small controls the main window is built of: an image with a drawing canvas and mouse events,
// and mouse hooks for ordinary widgets.
#include <QColor>
#include <QImage>
#include <QStyle>
#include <QWidget>
#include <functional>

class QAbstractButton;

// Pen state of a canvas; it persists between drawings like a real canvas's pen does.
struct TCanvasPen {
    enum TStyle { Solid, Dot, Clear };
    TStyle Style = Solid;
    QColor Color = Qt::black;
};

// An image control: shows its Picture (nothing, i.e. the window colour, until the first drawing).
class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* parent = nullptr);
    QImage Picture; // null until drawn; then the control's size in device pixels, RGB32
    TCanvasPen Pen;
    // Creates the picture (white) on first use, like a canvas does.
    QImage& Canvas();
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnDblClick;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Calls fn on every mouse move over the widget (also without a button held).
void OnMouseMove(QWidget* widget, std::function<void(int x, int y)> fn);
// Calls fn on every mouse press on an enabled widget, before the widget handles it.
void OnMouseDown(QWidget* widget, std::function<void(Qt::MouseButton button)> fn);
// Calls fn when an enabled widget is clicked with the left button (press and release over it).
void OnClick(QWidget* widget, std::function<void()> fn);

// Gives the button the style's standard glyph when it is first shown. Loading a glyph reads its
// picture files, which start-up need not wait for while the button is still hidden.
void SetGlyphWhenShown(QAbstractButton* button, QStyle::StandardPixmap glyph);

// Coordinate text: each word of the caption in its own cell of a fixed pitch, so that the letters
// and numbers stand exactly over the board's columns and beside its rows.
class TStaticText : public QWidget {
    Q_OBJECT
  public:
    TStaticText(const QString& caption, Qt::Orientation orientation, int pitch, QWidget* parent = nullptr);
    QString Caption;
    Qt::Orientation Orientation;
    int Pitch;

  protected:
    void paintEvent(QPaintEvent*) override;
};
