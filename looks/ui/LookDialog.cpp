// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/ui/LookDialog.h"

#include "platform/Platform.h"
#include "lang/ui/Translations.h"
#include "looks/ui/LookPictures.h"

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
    painter.drawRect(0, 0, 19, 19);
    return QIcon(pixmap);
}

// The picture as sharp as the screen allows: drawn at the device's pixels.
QPixmap PicturePixmap(const QImage& image, int side, qreal ratio) {
    const int pixels = int(side * ratio + 0.5);
    QPixmap pixmap = QPixmap::fromImage(
        image.width() == pixels ? image : image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QToolButton* TileButton(QWidget* parent, const QString& name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setCheckable(true);
    b->setAutoRaise(false);
    return b;
}
} // namespace

TLookDialog::TLookDialog(QWidget* parent) : QDialog(parent) {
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

    auto* colours = Colours = new QGroupBox(this);
    auto* colourRow = new QHBoxLayout(colours);
    for (int i = 0; i < LookColourCount; ++i) {
        QToolButton* b = TileButton(colours, QStringLiteral("Barva%1").arg(i));
        b->setIcon(Swatch(LookColourRgb(i)));
        b->setIconSize(QSize(20, 20));
        connect(b, &QToolButton::clicked, this, [this, i] { ChooseColour(i); });
        colourRow->addWidget(b);
        ColourButtons[i] = b;
    }
    colourRow->addStretch();
    layout->addWidget(colours);

    auto* pictures = Pictures = new QGroupBox(this);
    auto* grid = new QGridLayout(pictures);
    const QStringList ids = BuiltInPictureIds();
    const qreal ratio = devicePixelRatioF();
    int n = 0;
    for (const QString& id : ids) {
        QToolButton* b = TileButton(pictures, QStringLiteral("Obrazek-") + id);
        b->setIcon(QIcon(PicturePixmap(BuiltInPictureImage(id, int(Tile * ratio + 0.5)), Tile, ratio)));
        b->setIconSize(QSize(Tile, Tile));
        connect(b, &QToolButton::clicked, this, [this, id] { ChoosePicture(id); });
        grid->addWidget(b, n / 7, n % 7);
        PictureButtons << b;
        ++n;
    }
    OwnButton = TileButton(pictures, QStringLiteral("VlastniObrazek"));
    OwnButton->setIconSize(QSize(Tile, Tile));
    connect(OwnButton, &QToolButton::clicked, this, [this] { ChoosePicture(OwnId); });
    grid->addWidget(OwnButton, n / 7, n % 7);
    FileButton = new QPushButton(pictures);
    connect(FileButton, &QPushButton::clicked, this, [this] { Dispatch([this] { ChooseFile(); }); });
    grid->addWidget(FileButton, n / 7 + 1, 0, 1, 3);
    layout->addWidget(pictures);

    auto* buttons = new QHBoxLayout();
    DefaultButton = new QPushButton(this);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(this);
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
    NameTexts();
    // The tiles' names for a screen reader and the group boxes' titles are no texts the switch of
    // language finds by itself; the dialog lives as long as the window.
    connect(&TTranslations::Instance(), &TTranslations::Changed, this, [this] { NameTexts(); });
}

void TLookDialog::NameTexts() {
    setWindowTitle(tr("Vzhled hráče"));
    Colours->setTitle(tr("Barva lodí a jména"));
    Pictures->setTitle(tr("Obrázek"));
    const auto name = [](QToolButton* b, const QString& hint) {
        b->setToolTip(hint);
        b->setAccessibleName(hint);
    };
    for (int i = 0; i < LookColourCount; ++i)
        name(ColourButtons[i], LookColourName(i));
    const QStringList ids = BuiltInPictureIds();
    for (int i = 0; i < PictureButtons.size(); ++i)
        name(PictureButtons[i], BuiltInPictureCaption(ids[i]));
    name(OwnButton, tr("Vlastní obrázek"));
    FileButton->setText(tr("Ze &souboru …"));
    FileButton->setToolTip(tr("Vlastní obrázek ze souboru PNG, JPEG nebo SVG"));
    DefaultButton->setText(tr("&Výchozí"));
    DefaultButton->setToolTip(tr("Bez barvy a bez obrázku, jako dosud"));
    CancelButton->setText(tr("Zrušit"));
}

void TLookDialog::Start(const QString& name, const TPlayerLook& look, const QImage& ownPicture) {
    PreviewName->setText(name);
    Colour = look.Colour;
    Picture = look.Picture;
    NewOwn = false;
    OwnImage = ownPicture;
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

void TLookDialog::ChoosePicture(const QString& id) {
    Picture = id;
    Refresh();
}

void TLookDialog::ChooseFile() {
    TFileDialog dialog(TFileDialog::Open);
    // Read in the language shown when the dialog opens.
    dialog.Filter = QString::fromUtf8(QT_TRANSLATE_NOOP(
        "TFileDialog", "obrázky (*.png;*.jpg;*.jpeg;*.svg)|*.png;*.jpg;*.jpeg;*.svg|všechny soubory (*.*)|*.*"));
    dialog.DefaultExt = QStringLiteral("png");
    dialog.InitialDir = QDir::homePath();
    if (!dialog.Execute(this)) return;
    QString reason;
    const QImage image = ReadOwnPicture(dialog.FileName, &reason);
    if (image.isNull()) {
        ShowMessage(tr("Obrázek ze souboru %1 nelze použít. %2").arg(dialog.FileName, reason));
        return;
    }
    OwnImage = image;
    OwnId = NewPictureId;
    NewOwn = true;
    Picture = NewPictureId;
    Refresh();
}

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
    if (IsBuiltInPicture(Picture))
        picture = BuiltInPictureImage(Picture, int(Tile * ratio + 0.5));
    else if (!Picture.isEmpty() && Picture == OwnId)
        picture = OwnImage;
    Preview->setPixmap(picture.isNull() ? QPixmap() : PicturePixmap(picture, Tile, ratio));
    QPalette palette = PreviewName->palette();
    palette.setColor(QPalette::WindowText, Colour >= 0 ? QColor::fromRgb(LookColourRgb(Colour))
                                                      : this->palette().color(QPalette::WindowText));
    PreviewName->setPalette(palette);
}
