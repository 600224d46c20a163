#include "sound/MediaPlayer.h"

#include "sound/WaveInfo.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Qt Multimedia with the GStreamer back end. The FFmpeg back end of this Qt version crashes on a
// machine without an audio device, so it is never chosen here unless the user insists.
class TQtMediaBackend : public TMediaBackend {
  public:
    TQtMediaBackend() { Player.setAudioOutput(&Output); }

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

std::unique_ptr<TMediaBackend> CreateDefaultBackend() {
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return std::make_unique<TQtMediaBackend>();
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
