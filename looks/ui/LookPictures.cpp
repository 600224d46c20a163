// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/ui/LookPictures.h"

#include "looks/Looks.h"
#include "model/Abort.h"
#include "settings/TextFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

// The resources live in a static library: nothing would pull them into the program unless referenced.
static void InitLookResources() {
    Q_INIT_RESOURCE(looks);
}

namespace {
// The sizes resources/make_looks.py draws.
const int DrawnSizes[] = {24, 36, 48, 72, 96};
// A file larger than this is no picture a player means for a 96-pixel square.
constexpr qint64 MaxPictureFileBytes = 8 * 1024 * 1024;
constexpr int MaxPictureSide = 8192;
// Decoded, a larger picture would take more than 64 MiB only to be shrunk to 96 x 96.
constexpr qint64 MaxPicturePixels = 16 * 1024 * 1024;

// The picture fitted into a transparent square, centred.
QImage FitIntoSquare(const QImage& image, int side) {
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    const QImage scaled = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    painter.end();
    return square;
}
} // namespace

QImage BuiltInPictureImage(const QString& id, int devicePixels) {
    InitLookResources();
    if (!IsBuiltInPicture(id) || devicePixels <= 0) return {};
    int source = DrawnSizes[std::size(DrawnSizes) - 1];
    for (int size : DrawnSizes)
        if (size >= devicePixels) {
            source = size;
            break;
        }
    QImage image(QStringLiteral(":/looks/%1-%2.png").arg(id).arg(source));
    if (image.isNull()) return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source == devicePixels) return image;
    return image.scaled(devicePixels, devicePixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage ReadOwnPicture(const QString& path, QString* reason) {
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return QImage();
    };
    const QFileInfo info(path);
    if (!info.isFile()) return fail(QCoreApplication::translate("LookPictures", "Soubor neexistuje nebo to není soubor."));
    if (info.size() > MaxPictureFileBytes) return fail(QCoreApplication::translate("LookPictures", "Soubor je na obrázek příliš velký."));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "svg")
        return fail(QCoreApplication::translate("LookPictures", "Soubor není obrázek PNG, JPEG ani SVG."));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > MaxPictureSide || size.height() > MaxPictureSide ||
        qint64(size.width()) * size.height() > MaxPicturePixels)
        return fail(QCoreApplication::translate("LookPictures", "Obrázek má nepřípustnou velikost."));
    // A drawing is rendered at the size it will have, so it stays sharp.
    if (format == "svg") reader.setScaledSize(size.scaled(OwnPictureSize, OwnPictureSize, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) return fail(QCoreApplication::translate("LookPictures", "Obrázek nelze přečíst: ") + reader.errorString());
    return FitIntoSquare(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), OwnPictureSize);
}

namespace {
QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

QByteArray BuiltInPictureFile(const QString& id) {
    InitLookResources();
    if (!IsBuiltInPicture(id)) return {};
    QFile file(QStringLiteral(":/looks/%1-%2.png").arg(id).arg(OwnPictureSize));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray PictureForPeer(const QByteArray& file, const QImage& picture, int maxBytes) {
    if (!file.isEmpty() && file.size() <= maxBytes) {
        QString reason;
        if (!DecodePeerPicture(file, &reason).isNull()) return file;
    }
    if (picture.isNull()) return {};
    // Fewer colours first (a drawing keeps its looks), then fewer pixels, down to the label's size.
    for (int side : {OwnPictureSize, 72, 48, 36, 24}) {
        const QImage scaled = FitIntoSquare(picture, side);
        for (const QImage& candidate :
             {scaled, scaled.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)}) {
            const QByteArray png = PngOf(candidate);
            if (!png.isEmpty() && png.size() <= maxBytes) return png;
        }
    }
    return {};
}

QImage DecodePeerPicture(const QByteArray& png, QString* reason) {
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return QImage();
    };
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    const auto fits = [](QSize s) {
        return !s.isEmpty() && s.width() <= OwnPictureSize && s.height() <= OwnPictureSize;
    };
    if (!size.isValid())
        return fail(QCoreApplication::translate("LookPictures", "Obrázek PNG nelze přečíst."));
    if (!fits(size))
        return fail(QCoreApplication::translate("LookPictures", "Obrázek nemá rozměry od 1 do %1 pixelů.")
                        .arg(OwnPictureSize));
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QCoreApplication::translate("LookPictures", "Obrázek PNG nelze přečíst."));
    if (!fits(image.size()))
        return fail(QCoreApplication::translate("LookPictures", "Obrázek nemá rozměry od 1 do %1 pixelů.")
                        .arg(OwnPictureSize));
    return FitIntoSquare(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), OwnPictureSize);
}

QString TOwnPictures::PathOf(int number) const {
    return QDir(Folder).filePath(OwnPictureFile(number));
}

QImage TOwnPictures::Load(int number, QString* reason) const {
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return QImage();
    };
    const QString path = PathOf(number);
    if (!QFileInfo(path).isFile()) return fail(QCoreApplication::translate("LookPictures", "Soubor %1 chybí.").arg(path));
    QImageReader reader(path, "png");
    const QImage image = reader.read();
    if (image.isNull() || image.size() != QSize(OwnPictureSize, OwnPictureSize))
        return fail(QCoreApplication::translate("LookPictures", "Soubor %1 je poškozený.").arg(path));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int TOwnPictures::Store(const QImage& picture, const QList<int>& inUse) const {
    int number = 1;
    while (number <= MaxOwnPicture && (inUse.contains(number) || QFileInfo::exists(PathOf(number))))
        ++number;
    if (number > MaxOwnPicture) throw EInOutError(
            QCoreApplication::translate("LookPictures", "Na další vlastní obrázek už není místo.").toStdString());
    if (!QDir().mkpath(Folder))
        throw EInOutError(QCoreApplication::translate("LookPictures", "Složku %1 nelze vytvořit.").arg(Folder).toStdString());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FitIntoSquare(picture, OwnPictureSize).save(&buffer, "PNG");
    WriteWholeFile(PathOf(number), bytes);
    return number;
}
