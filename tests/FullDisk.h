// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk that is full for the life of the guard: no file of the process may grow past `bytes`
// (RLIMIT_FSIZE), and a write past it fails with EFBIG instead of killing the process (SIGXFSZ
// ignored). Both are restored at the end, so the rest of the tests write as usual.
#include <csignal>
#include <sys/resource.h>

class TFullDisk {
  public:
    explicit TFullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &Old);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = Old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFullDisk() {
        setrlimit(RLIMIT_FSIZE, &Old);
        std::signal(SIGXFSZ, OldHandler);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

  private:
    rlimit Old{};
    void (*OldHandler)(int) = SIG_DFL;
};
