// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' pictures as images: the game's own at the size asked for, and the copies of the
// players' own pictures (read with Qt's image readers, checked, kept at OwnPictureSize).
#include <QImage>
#include <QString>

constexpr int OwnPictureSize = 96;

// A picture of the game, `devicePixels` square: drawn at that size where the game has it, else
// scaled down from the next larger drawing; null for an unknown id.
QImage BuiltInPictureImage(const QString& id, int devicePixels);

// Reads a picture file (PNG, JPEG or SVG) for a player: fitted into OwnPictureSize x OwnPictureSize,
// centred on a transparent square. Null with a Czech reason when the file is no such picture.
QImage ReadOwnPicture(const QString& path, QString* reason);

// ---- Pictures over the network ----
// A picture as a PNG of at most `maxBytes`, for a peer: `file` as it is when it is such a PNG of at most
// OwnPictureSize square, else `picture` encoded anew, smaller (fewer colours, then fewer pixels) until it
// fits; empty when nothing fits or there is no picture.
QByteArray PictureForPeer(const QByteArray& file, const QImage& picture, int maxBytes);
// The game's own drawing of a picture at OwnPictureSize as its PNG file holds it; empty for an unknown id.
QByteArray BuiltInPictureFile(const QString& id);
// A peer's picture from its PNG bytes, decoded as PNG only (never by what the bytes look like), of 1 to
// OwnPictureSize pixels a side, fitted into an OwnPictureSize square; null with a Czech reason otherwise.
QImage DecodePeerPicture(const QByteArray& png, QString* reason);

// The copies of own pictures, in `folder` (made when the first copy is stored).
class TOwnPictures {
  public:
    explicit TOwnPictures(QString folder) : Folder(std::move(folder)) {}
    QString Folder;
    QString PathOf(int number) const;
    // The copy as stored: a PNG of OwnPictureSize square, else null with a Czech reason.
    QImage Load(int number, QString* reason) const;
    // Stores a picture under the first number neither `inUse` nor a file holds; throws EInOutError
    // when it cannot be written. Returns the number.
    int Store(const QImage& picture, const QList<int>& inUse) const;
};
