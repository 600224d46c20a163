// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A move the peer's person owes, as the session reports it and the link bounds it. A person may
// think, so each has a limit of its own, far longer than a program's reply; but a finite one, since a
// peer's program can send keep-alives for ever without playing.
enum class TNetMove {
    None,
    Shot,  // the peer is on turn
    Fleet, // the peer's fleet commitment, from the start of the placement
};
