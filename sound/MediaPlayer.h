// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invisible media player of the main window, used through four operations: set the file name,
// open it, play without waiting, and ask whether it is playing.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// What actually makes the sound; tests put a fake here.
class TMediaBackend {
  public:
    virtual ~TMediaBackend() = default;
    virtual void Open(const QString& path) = 0; // closes whatever was open
    virtual void Play() = 0;
    virtual bool Playing() = 0;
};

class TMediaPlayer {
  public:
    TMediaPlayer();
    ~TMediaPlayer();
    QString FileName;
    void Open();
    void Play();
    // Playing as the back end reports it, but never longer than the clip's own length since it started.
    bool Playing();

    void SetBackend(std::unique_ptr<TMediaBackend> backend);
    TMediaBackend* Backend() const { return BackendPtr.get(); }
    // Milliseconds of a monotonic clock; tests replace it.
    std::function<int64_t()> Clock;

  private:
    std::unique_ptr<TMediaBackend> BackendPtr;
    bool Opened = false;
    int64_t StartedAt = -1;
    int64_t ClipMs = 0;
};
