// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

// The silent abort: ends the handling of the current event and shows nothing. The application's
// event dispatch drops it; the message exists for debugging and tests only.
class EAbort : public std::runtime_error {
  public:
    explicit EAbort(const std::string& message) : std::runtime_error(message) {}
};

// An input/output failure that the standard error box reports (a file that cannot be opened or written).
class EInOutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline void AbortIf(bool condition, const char* message) {
    if (condition) throw EAbort(message);
}
