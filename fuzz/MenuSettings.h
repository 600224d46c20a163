// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the main window's menus without the window, for the configuration fuzz target; a
// widget test holds it against the real window on every seed.
#include "fuzz/FuzzCheck.h"
#include "model/GameRules.h"
#include "settings/Config.h"

#include <QString>

// The settings as the main window holds them, changed the way its menu handlers change them: a kind
// command names the players, the corner item and the hints item switch over, the reveal item is one of
// three radio items.
class TMenuSettings : public TConfigTarget {
  public:
    int Kind[2] = {0, 0};
    QString Name[2] = {QStringLiteral("Hráč 1"), QStringLiteral("Hráč 2")};
    bool Demo = false;
    bool Corners = false;
    int Reveal = rmFull;
    bool Sounds = false, Music = false, Hints = false;
    // The game's rules as the handlers set them (a run starts with the square rule, full reveal).
    TGameRules Rules;

    void ChooseKind(int side, int kind) override {
        FUZZ_CHECK(side == 1 || side == 2);
        FUZZ_CHECK(kind == 0 || kind == 1); // network can never be chosen
        const int me = side - 1, other = 1 - me;
        if (Kind[me] != kind) {
            Name[me] = kind == 0 ? QStringLiteral("Hráč %1").arg(side) : QStringLiteral("Počítač");
            Kind[me] = kind;
        }
        if (Kind[other] == 1) Name[other] = QStringLiteral("Počítač");
        Demo = Kind[0] == 1 && Kind[1] == 1;
        if (Demo) {
            Name[0] = QStringLiteral("Počítač I.");
            Name[1] = QStringLiteral("Počítač II.");
        }
    }
    void SetName(int side, const QString& name) override {
        FUZZ_CHECK(side == 1 || side == 2);
        Name[side - 1] = name;
    }
    void ToggleCorners() override {
        Corners = !Corners;
        Rules.CornersMayTouch = Corners;
    }
    void ChooseReveal(int mode) override {
        // The window picks one of three menu items by this number.
        FUZZ_CHECK(mode >= 0 && mode <= 2);
        Reveal = mode;
        Rules.Reveal = TRevealMode(mode);
    }
    void SetSounds(bool on) override { Sounds = on; }
    void SetMusic(bool on) override { Music = on; }
    void ToggleHints() override { Hints = !Hints; }

    TConfigValues Values() const {
        TConfigValues v;
        v.Kind1 = Kind[0];
        v.Kind2 = Kind[1];
        v.Name1 = Name[0];
        v.Name2 = Name[1];
        v.Corners = Corners;
        v.Reveal = Reveal;
        v.Sounds = Sounds;
        v.Music = Music;
        v.Hints = Hints;
        return v;
    }
};
