// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the network side sees it.
#include "net/NetWindow.h"

#include <memory>

class THlavni;

std::unique_ptr<TNetWindow> NetWindowOf(THlavni* window);
