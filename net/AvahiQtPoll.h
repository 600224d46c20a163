// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Avahi's poll interface on Qt's event loop: its file descriptors through QSocketNotifier, its
// timeouts through QTimer, so the client library's callbacks run in the window's own thread, between
// other events, and nothing of Avahi needs a thread or a loop of its own.
#include <avahi-common/watch.h>

class TAvahiQtPoll {
  public:
    TAvahiQtPoll();
    // Every Avahi object made on it must have been freed before.
    ~TAvahiQtPoll() = default;
    TAvahiQtPoll(const TAvahiQtPoll&) = delete;
    TAvahiQtPoll& operator=(const TAvahiQtPoll&) = delete;

    const AvahiPoll* Api() const { return &Table; }

  private:
    AvahiPoll Table;
};
