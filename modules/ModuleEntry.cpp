// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Built into each module: the version the program compares with its own before it uses any other
// entry point, so a module left from another build of the game is never called.
#include "FlotixModuleVersion.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int FlotixModuleVersion() {
    return FLOTIX_MODULE_VERSION;
}
