// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MediaPlayer.h"

#include "modules/Modules.h"
#include "sound/WaveInfo.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// Where the sound module cannot be had the game stays silent, as it does without a sound card.
class TSilentBackend : public TMediaBackend {
  public:
    void Open(const QString&) override {}
    void Play() override {}
    bool Playing() override { return false; }
};

std::unique_ptr<TMediaBackend> CreateDefaultBackend() {
    QString error;
    using TCreate = TMediaBackend* (*)();
    if (auto create =
            reinterpret_cast<TCreate>(ModuleFunction(SoundModuleName, CreateMediaBackendFunction, &error)))
        return std::unique_ptr<TMediaBackend>(create());
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return std::make_unique<TSilentBackend>();
}

} // namespace

TMediaPlayer::TMediaPlayer() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    Clock = [timer] { return int64_t(timer->elapsed()); };
}

TMediaPlayer::~TMediaPlayer() = default;

void TMediaPlayer::SetBackend(std::unique_ptr<TMediaBackend> backend) {
    BackendPtr = std::move(backend);
}

void TMediaPlayer::Open() {
    // The Qt back end is made on first use, so windows that never sound start no media service.
    if (!BackendPtr) BackendPtr = CreateDefaultBackend();
    // A file that is no readable WAVE has no length, and so never counts as playing.
    ClipMs = WaveDurationMs(FileName).value_or(0);
    StartedAt = -1;
    BackendPtr->Open(FileName);
    Opened = true;
}

void TMediaPlayer::Play() {
    if (!Opened) return;
    StartedAt = Clock();
    BackendPtr->Play();
}

bool TMediaPlayer::Playing() {
    if (!Opened || StartedAt < 0) return false;
    // The clip's own length bounds the back end's report: the report may lag behind or, without an
    // event loop running, never change at all.
    if (Clock() - StartedAt >= ClipMs) return false;
    return BackendPtr->Playing();
}
