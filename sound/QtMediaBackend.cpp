// The sound module: the media player of Qt Multimedia behind the game's back-end interface. It is
// loaded when the game first sounds (see modules/Modules.h).
#include "sound/MediaPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <cstdlib>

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

} // namespace

extern "C" Q_DECL_EXPORT TMediaBackend* FlotixCreateMediaBackend() {
    setenv("QT_MEDIA_BACKEND", "gstreamer", 0); // a back end the user chose stays
    return new TQtMediaBackend();
}
