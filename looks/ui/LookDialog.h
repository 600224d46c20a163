// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Vzhled hráče": a colour of the palette and a picture (the game's own or one from a file) for one
// player, or "Výchozí" for today's look.
#include "looks/Looks.h"

#include <QDialog>
#include <QImage>
#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class TLookDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TLookDialog(QWidget* parent = nullptr);
    // Shows `look` of `name`; `ownPicture` is the picture behind an own picture's id.
    void Start(const QString& name, const TPlayerLook& look, const QImage& ownPicture);
    // The look chosen. A picture read from a file in this dialog has the id NewPictureId; its image
    // is NewPicture().
    TPlayerLook Look() const;
    QImage NewPicture() const { return NewOwn ? OwnImage : QImage(); }
    static inline const QString NewPictureId = QStringLiteral("novy");

    QToolButton* ColourButtons[LookColourCount] = {};
    QList<QToolButton*> PictureButtons; // the game's pictures, in BuiltInPictureIds order
    QToolButton* OwnButton = nullptr;   // the player's own picture, shown when there is one
    QPushButton *FileButton = nullptr, *DefaultButton = nullptr, *OkButton = nullptr, *CancelButton = nullptr;
    QLabel *Preview = nullptr, *PreviewName = nullptr;

  private:
    // Every text of the dialog in the language shown now.
    void NameTexts();
    void ChooseColour(int index);
    void ChoosePicture(const QString& id);
    void ChooseFile();
    void Refresh();
    int Colour = -1;
    QString Picture;
    QString OwnId; // the id of the own picture shown, "" when none
    QImage OwnImage;
    bool NewOwn = false;
    QGroupBox *Colours = nullptr, *Pictures = nullptr;
};
