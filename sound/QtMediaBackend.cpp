// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: the media player of Qt Multimedia behind the game's back-end interface. It is
// loaded when the game first sounds (see modules/Modules.h).
#include "sound/MediaPlayer.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Qt Multimedia with the GStreamer back end. The FFmpeg back end of this Qt version crashes on a
// machine without an audio device, so it is never chosen here unless the user insists.
void ChooseMediaBackend() {
    setenv("QT_MEDIA_BACKEND", "gstreamer", 0); // a back end the user chose stays
}

QThread* QuietThread = nullptr;
QtMessageHandler OuterHandler = nullptr;

// Asking for the devices where no sound server runs makes Qt warn of the failed connection; the
// game says it in a line of its own, so the warnings of that one call are dropped.
void DropWhileAsking(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (QThread::currentThread() != QuietThread) OuterHandler(type, context, message);
}

// The default audio output, or std::nullopt where nothing can play a sound (no sound card, no
// sound server): a media player would then warn on every sound.
std::optional<QAudioDevice> DefaultOutput() {
    ChooseMediaBackend();
    QuietThread = QThread::currentThread();
    OuterHandler = qInstallMessageHandler(DropWhileAsking);
    const bool any = !QMediaDevices::audioOutputs().isEmpty();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(OuterHandler);
    QuietThread = nullptr;
    if (!any || device.isNull()) return std::nullopt;
    return device;
}

class TQtMediaBackend : public TMediaBackend {
  public:
    explicit TQtMediaBackend(const QAudioDevice& device) : Output(device) { Player.setAudioOutput(&Output); }

    void Open(const QString& path) override {
        Player.stop();
        Player.setSource(QUrl());
        Player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }
    void Play() override { Player.play(); }
    // Updated from the event loop only: while the caller waits without handling events this stays
    // true, which is why TMediaPlayer bounds it by the clip's length.
    bool Playing() override { return Player.playbackState() == QMediaPlayer::PlayingState; }

  private:
    QAudioOutput Output; // declared first: the player goes before its output
    QMediaPlayer Player;
};

class TSilentBackend : public TMediaBackend {
  public:
    void Open(const QString&) override {}
    void Play() override {}
    bool Playing() override { return false; }
};

} // namespace

extern "C" Q_DECL_EXPORT TMediaBackend* FlotixCreateMediaBackend() {
    if (const auto device = DefaultOutput()) return new TQtMediaBackend(*device);
    // One line for the whole game, where a player would warn on every sound.
    std::fprintf(
        stderr, "%s\n",
        QCoreApplication::translate("QtMediaBackend", "Žádný zvukový výstup: hra pokračuje bez zvuku.")
            .toLocal8Bit()
            .constData());
    return new TSilentBackend();
}

extern "C" Q_DECL_EXPORT bool FlotixDefaultAudioOutput(QString* description) {
    const auto device = DefaultOutput();
    if (device && description) *description = device->description();
    return device.has_value();
}
