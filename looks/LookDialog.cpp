// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/LookDialog.h"

#include "app/Platform.h"
#include "looks/LookPictures.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int Tile = 48;

QIcon Swatch(QRgb rgb) {
    QPixmap pixmap(20, 20);
    pixmap.fill(QColor::fromRgb(rgb));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given width and height, so 19 makes the frame
    // end on the last pixel of the 20.
    painter.drawRect(0, 0, 19, 19);
    return QIcon(pixmap);
}

// The picture as sharp as the screen allows: drawn at the device's pixels.
QPixmap PicturePixmap(const QImage& image, int side, qreal ratio) {
    // Adding 0.5 rounds to the nearest pixel: side 48 at ratio 1.1 is 52.8 and gives 53, where a
    // bare int() would cut it to 52.
    const int pixels = int(side * ratio + 0.5);
    QPixmap pixmap = QPixmap::fromImage(
        image.width() == pixels ? image : image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Tells Qt that the extra pixels are detail, not size: 72 pixels at ratio 1.5 are still laid
    // out as 48.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QToolButton* TileButton(QWidget* parent, const QString& name, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setCheckable(true);
    b->setAutoRaise(false);
    return b;
}
} // namespace

TLookDialog::TLookDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vzhled hráče"));
    auto* layout = new QVBoxLayout(this);

    auto* preview = new QHBoxLayout();
    Preview = new QLabel(this);
    Preview->setFixedSize(Tile, Tile);
    PreviewName = new QLabel(this);
    PreviewName->setTextFormat(Qt::PlainText); // a name as typed, or as the peer sent it
    QFont big = PreviewName->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    PreviewName->setFont(big);
    preview->addWidget(Preview);
    preview->addWidget(PreviewName, 1);
    layout->addLayout(preview);

    auto* colours = new QGroupBox(QStringLiteral("Barva lodí a jména"), this);
    auto* colourRow = new QHBoxLayout(colours);
    for (int i = 0; i < LookColourCount; ++i) {
        QToolButton* b = TileButton(colours, QStringLiteral("Barva%1").arg(i), LookColourName(i));
        b->setIcon(Swatch(LookColourRgb(i)));
        b->setIconSize(QSize(20, 20));
        connect(b, &QToolButton::clicked, this, [this, i] { ChooseColour(i); });
        colourRow->addWidget(b);
        ColourButtons[i] = b;
    }
    colourRow->addStretch();
    layout->addWidget(colours);

    auto* pictures = new QGroupBox(QStringLiteral("Obrázek"), this);
    auto* grid = new QGridLayout(pictures);
    const QStringList ids = BuiltInPictureIds();
    const qreal ratio = devicePixelRatioF();
    int n = 0;
    for (const QString& id : ids) {
        QToolButton* b = TileButton(pictures, QStringLiteral("Obrazek-") + id, BuiltInPictureCaption(id));
        b->setIcon(QIcon(PicturePixmap(BuiltInPictureImage(id, int(Tile * ratio + 0.5)), Tile, ratio)));
        b->setIconSize(QSize(Tile, Tile));
        connect(b, &QToolButton::clicked, this, [this, id] { ChoosePicture(id); });
        grid->addWidget(b, n / 7, n % 7);
        PictureButtons << b;
        ++n;
    }
    OwnButton = TileButton(pictures, QStringLiteral("VlastniObrazek"), QStringLiteral("Vlastní obrázek"));
    OwnButton->setIconSize(QSize(Tile, Tile));
    connect(OwnButton, &QToolButton::clicked, this, [this] { ChoosePicture(OwnId); });
    grid->addWidget(OwnButton, n / 7, n % 7);
    FileButton = new QPushButton(QStringLiteral("Ze &souboru …"), pictures);
    FileButton->setToolTip(QStringLiteral("Vlastní obrázek ze souboru PNG, JPEG nebo SVG"));
    connect(FileButton, &QPushButton::clicked, this, [this] { Dispatch([this] { ChooseFile(); }); });
    grid->addWidget(FileButton, n / 7 + 1, 0, 1, 3);
    layout->addWidget(pictures);

    auto* buttons = new QHBoxLayout();
    DefaultButton = new QPushButton(QStringLiteral("&Výchozí"), this);
    DefaultButton->setToolTip(QStringLiteral("Bez barvy a bez obrázku, jako dosud"));
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    buttons->addWidget(DefaultButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(DefaultButton, &QPushButton::clicked, this, [this] {
        Colour = -1;
        Picture.clear();
        Refresh();
    });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Resets every field of the choice, because the same dialog object may be shown again for another
// player and would otherwise keep a picture read from a file the last time.
void TLookDialog::Start(const QString& name, const TPlayerLook& look, const QImage& ownPicture) {
    PreviewName->setText(name);
    Colour = look.Colour;
    Picture = look.Picture;
    NewOwn = false;
    OwnImage = ownPicture;
    // The own tile is offered only when the look names an own picture and its image could be
    // loaded. Otherwise OwnId is empty and Refresh hides the tile.
    OwnId = OwnPictureNumber(look.Picture) && !ownPicture.isNull() ? look.Picture : QString();
    if (OwnId.isEmpty() && OwnPictureNumber(Picture)) Picture.clear(); // its file is gone
    Refresh();
}

TPlayerLook TLookDialog::Look() const {
    return TPlayerLook{Colour, Picture};
}

void TLookDialog::ChooseColour(int index) {
    Colour = index;
    Refresh();
}

// Choosing a built-in picture after reading a file leaves NewOwn and OwnImage as they are, so the
// new picture can be chosen again. The caller must therefore go by the id in Look(), not by
// NewPicture() being there.
void TLookDialog::ChoosePicture(const QString& id) {
    Picture = id;
    Refresh();
}

void TLookDialog::ChooseFile() {
    TFileDialog dialog(TFileDialog::Open);
    dialog.Filter = QStringLiteral(
        "obrázky (*.png;*.jpg;*.jpeg;*.svg)|*.png;*.jpg;*.jpeg;*.svg|všechny soubory (*.*)|*.*");
    dialog.DefaultExt = QStringLiteral("png");
    dialog.InitialDir = QDir::homePath();
    if (!dialog.Execute(this)) return;
    QString reason;
    const QImage image = ReadOwnPicture(dialog.FileName, &reason);
    if (image.isNull()) {
        ShowMessage(QStringLiteral("Obrázek ze souboru %1 nelze použít. %2").arg(dialog.FileName, reason));
        return;
    }
    OwnImage = image;
    OwnId = NewPictureId;
    NewOwn = true;
    Picture = NewPictureId;
    Refresh();
}

// Brings all marks and the preview in line with Colour, Picture, OwnId and OwnImage. Whatever
// changes one of these must call it afterwards.
void TLookDialog::Refresh() {
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < LookColourCount; ++i)
        ColourButtons[i]->setChecked(i == Colour);
    const QStringList ids = BuiltInPictureIds();
    for (int i = 0; i < PictureButtons.size(); ++i)
        PictureButtons[i]->setChecked(ids[i] == Picture);
    OwnButton->setVisible(!OwnId.isEmpty());
    OwnButton->setChecked(!OwnId.isEmpty() && Picture == OwnId);
    if (!OwnImage.isNull()) OwnButton->setIcon(QIcon(PicturePixmap(OwnImage, Tile, ratio)));

    QImage picture;
    // A built-in picture is fetched at the preview's device pixels; an own one is scaled from the
    // image held. The test for an empty id matters: with no picture chosen and no own one, Picture
    // and OwnId are both empty and would compare equal.
    if (IsBuiltInPicture(Picture))
        picture = BuiltInPictureImage(Picture, int(Tile * ratio + 0.5));
    else if (!Picture.isEmpty() && Picture == OwnId)
        picture = OwnImage;
    Preview->setPixmap(picture.isNull() ? QPixmap() : PicturePixmap(picture, Tile, ratio));
    QPalette palette = PreviewName->palette();
    // The default colour comes from the dialog's palette, as the label's own palette may still
    // hold the colour chosen before.
    palette.setColor(QPalette::WindowText, Colour >= 0 ? QColor::fromRgb(LookColourRgb(Colour))
                                                      : this->palette().color(QPalette::WindowText));
    PreviewName->setPalette(palette);
}
