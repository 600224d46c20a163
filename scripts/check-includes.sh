#!/bin/sh
# SPDX-FileCopyrightText: 2026 The FLOTIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
# No folder below app/ includes a header of app/ other than the platform layer (app/Platform.h,
# app/Controls.h); the exceptions are the files that define the main window's own handlers.
cd "$(dirname "$0")/.." || exit 2
found=$(grep -rnE '#include "app/' battle computer forms fuzz game keys layouts looks match model modules net placement settings sound stats view |
    grep -vE '"app/(Platform|Controls)\.h"' |
    grep -vE '^(battle/BattleHandlers|placement/PlacementHandlers|layouts/LayoutHandlers|settings/SettingsHandlers|sound/SoundHandlers)\.cpp:')
if [ -n "$found" ]; then
    echo "Included from app/ below app/:"
    echo "$found"
    exit 1
fi
