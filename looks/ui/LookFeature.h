// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The players' looks in the main window: the "Vzhled hráče …" items, the looks file and the copies
// of own pictures, and where a look shows: the ships on the side's own board, the name label and the
// picture beside it, and the names in the statistics windows. It follows the game object's players;
// a side whose player chose nothing is drawn exactly as without it.
#include "looks/ui/LookPictures.h"
#include "looks/Looks.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QSet>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QWidget;
class TGame;
class TImage;
class TLookDialog;

// Where the looks show in the main window, left side first.
struct TLookPlaces {
    QWidget* Owner = nullptr;        // the main window: the dialog's parent
    QMenu* SideMenus[2] = {};        // the side's submenu of Hráči: the item goes at its end
    QLabel* NameLabels[2] = {};      // the picture stands at the name's left
    TImage* Boards[2] = {};          // the side's own board
    QStatusBar* StatusBar = nullptr; // the network side's mark goes at its right end
};

class TLookFeature : public QObject {
    Q_OBJECT
  public:
    TLookFeature(TGame* game, const TLookPlaces& places, QObject* parent);

    QAction* Separators[2] = {};   // before the items
    QAction* Items[2] = {};        // "Vzhled hráče …" of each side
    QLabel* PictureLabels[2] = {}; // beside the names; hidden without a picture
    // While a side is played over the network by a player with a look: the picture and the name in
    // its colour at the right of the status bar. Made when first needed, so the status bar of a game
    // without looks keeps its widgets.
    QWidget* NetMark = nullptr;
    QLabel *NetPicture = nullptr, *NetName = nullptr;
    static constexpr int LabelPicture = 24;

    const TLooks& Looks() const { return Table; }
    // The picture of `name`, `devicePixels` square; null without one (or when its file is missing or
    // damaged, which is reported once).
    QImage PictureOf(const QString& name, int devicePixels);
    QColor ColourOf(const QString& name) const; // invalid without one
    // The look a side shows now (the peer's on the network side), for boards drawn elsewhere.
    QColor SideColour(int side) const;
    QImage SidePicture(int side, int devicePixels);
    // Sets a look, writes the file and shows it. A new own picture (id TLookDialog::NewPictureId) is
    // stored first.
    void SetLook(const QString& name, const TPlayerLook& look, const QImage& newPicture = {});
    // "Vzhled hráče …" of a side (1 left, 2 right).
    void Choose(int side);
    // Shows the look of a side's player.
    void Apply(int side);
    QString FilePath() const { return QString::fromLatin1(LooksFileName); }

    // ---- A network peer's look ----
    // The picture of `name` as sent to a peer: a PNG of at most `maxBytes` (see PictureForPeer).
    QByteArray PictureForNet(const QString& name, int maxBytes);
    // While connected, the side played over the network shows the look its peer sent (a palette index,
    // -1 none; PNG bytes, empty none) in place of the one this copy keeps for its name, wherever a look
    // shows; it is never written to the file. Returns the Czech reason when the picture cannot be shown
    // (the look then shows without it).
    QString SetPeerLook(int side, int colour, const QByteArray& png);
    // The connection is over: the side shows the looks of this copy again.
    void ClearPeerLook();

  signals:
    // A side's look shows anew: what draws it elsewhere draws it again.
    void Shown(int side);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ReadFile();
    void WriteFile();
    QString NameOf(int side) const;
    // The look kept for a name: a name the game gave is kept as the files keep it, in Czech whichever
    // language shows it, so "Player 1" is the same player as "Hráč 1".
    TPlayerLook LookOf(const QString& name) const;
    void PlacePicture(int side, bool shown);
    void ShowNetMark();
    // The side shows its peer's look; a name is the peer's (for the statistics, which know names only).
    bool PeerShown(int side) const;
    bool IsPeer(const QString& name) const;
    bool HasLook(int side) const;
    QColor LookColour(const QString& name, bool peer) const;
    QImage LookPicture(const QString& name, int devicePixels, bool peer);

    TGame* Game;
    TLookPlaces Places;
    TLooks Table;
    TOwnPictures Own;
    QHash<int, QImage> OwnCache; // own pictures read, by number (null: missing or damaged)
    QSet<int> Reported;          // own pictures already reported missing or damaged
    bool LeaveFileAlone = false; // the file could not be read: it is not overwritten
    TLookDialog* Dialog = nullptr;
    int PeerSide = 0; // the side showing its peer's look (0 none)
    int PeerColour = -1;
    QImage PeerPicture; // OwnPictureSize square, or null
};
