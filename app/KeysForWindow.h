// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the keyboard play and screen readers see it.
class THlavni;
class TKeyboardPlay;

// Creates the keyboard play of the window (a child of it), the tab order of its boards and buttons,
// and the names screen readers give the controls.
TKeyboardPlay* AttachKeyboard(THlavni* window);
