// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects: the media player whose "playing" always ends, the sound routine of the main window
// with a fake back end and a fake clock, and the start-up test that the sound files exist.
#include "model/Random.h"
#include "placement/ui/THrac.h"
#include "settings/Config.h"
#include "sound/MediaPlayer.h"
#include "tests/UiFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The eleven names as the user sees them in the working directory, in the table's order.
const char* const ExpectedFiles[11] = {
    "StartRound.wav", "Výbuch1.wav", "Výbuch2.wav", "Výbuch3.wav", "Šplouch.wav",  "Žbluňk.wav",
    "PodVodník.wav",  "gong.wav",    "morse.wav",   "hymnus.wav",  "alelujah.wav",
};

// Time stands still unless the fake back end is asked whether it plays: each question stands for
// the short sleep of a caller that waits for the end of a sound.
struct TFakeClock {
    int64_t Now = 0;
    int64_t StepPerPoll = 0;
};

struct TFakeBackend : TMediaBackend {
    explicit TFakeBackend(TFakeClock* clock) : Clock(clock) {}
    struct TCall {
        QString Path;
        int64_t At;
    };
    TFakeClock* Clock;
    std::vector<TCall> Opens;
    std::vector<int64_t> Plays;
    bool Reports = true; // what it answers while asked: true is a back end that never reports the end
    int Polls = 0;

    void Open(const QString& path) override { Opens.push_back({path, Clock->Now}); }
    void Play() override { Plays.push_back(Clock->Now); }
    bool Playing() override {
        ++Polls;
        Clock->Now += Clock->StepPerPoll;
        // A player that forgets the clip's length would keep a waiting caller here for ever; give up
        // after ten simulated seconds (longer than any clip), so such a fault fails instead of hanging.
        if (Clock->StepPerPoll > 0 && Polls > 10'000 / Clock->StepPerPoll) return false;
        return Reports;
    }
};

// A player over the fake back end, reading the fake clock.
struct TPlayerRig {
    TFakeClock Clock;
    TFakeBackend* Backend = nullptr;
    TMediaPlayer Player;

    TPlayerRig() {
        auto backend = std::make_unique<TFakeBackend>(&Clock);
        Backend = backend.get();
        Player.SetBackend(std::move(backend));
        Player.Clock = [this] { return Clock.Now; };
    }
};

} // namespace

// ---------------------------------------------------------------- the media player

TEST(MediaPlayer, PlayerNeverOpenedOrNotStartedIsNotPlaying) {
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.wav");
    WriteBytes(clip, SilentWave(500));
    TPlayerRig rig; // its back end claims to play all the time

    EXPECT_FALSE(rig.Player.Playing());
    rig.Player.FileName = clip;
    rig.Player.Play(); // a play before any open does nothing
    EXPECT_FALSE(rig.Player.Playing());
    EXPECT_TRUE(rig.Backend->Plays.empty());

    rig.Player.Open();
    EXPECT_FALSE(rig.Player.Playing()) << "opened but not started";
    ASSERT_EQ(rig.Backend->Opens.size(), 1u);
    EXPECT_EQ(rig.Backend->Opens[0].Path, clip);
}

struct TPlayingCase {
    const char* Name;
    int ClipMs;          // 0: the file is no readable WAVE
    bool BackendReports; // what the back end says
    int64_t Elapsed;     // time since Play
    bool Expected;
};
void PrintTo(const TPlayingCase& c, std::ostream* out) {
    *out << c.Name;
}

class MediaPlayerPlaying : public ::testing::TestWithParam<TPlayingCase> {};

TEST_P(MediaPlayerPlaying, IsBoundedByTheClipLengthAndTheBackend) {
    const TPlayingCase& c = GetParam();
    QTemporaryDir dir;
    const QString clip = dir.filePath(QString::fromUtf8("Výbuch1.wav"));
    if (c.ClipMs > 0) {
        WriteBytes(clip, SilentWave(c.ClipMs));
    } else {
        QFile garbage(clip);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a wave at all");
    }
    TPlayerRig rig;
    rig.Backend->Reports = c.BackendReports;
    rig.Clock.Now = 10'000;
    rig.Player.FileName = clip;
    rig.Player.Open();
    rig.Player.Play();
    rig.Clock.Now += c.Elapsed;
    EXPECT_EQ(rig.Player.Playing(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MediaPlayerPlaying,
                         ::testing::Values(TPlayingCase{"JustStarted", 500, true, 0, true},
                                           TPlayingCase{"LastMillisecond", 500, true, 499, true},
                                           TPlayingCase{"EndsAtClipLengthThoughBackendNeverStops", 500, true,
                                                        500, false},
                                           TPlayingCase{"LongAfter", 500, true, 60'000, false},
                                           TPlayingCase{"BackendFinishedEarly", 500, false, 100, false},
                                           TPlayingCase{"UnreadableFileHasNoLength", 0, true, 0, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MediaPlayer, EveryWaveFormatHoldsTheWaitForItsLengthAndNoLonger) {
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        int64_t LengthMs;
    };
    const TCase cases[] = {
        {"Pcm", SilentWave(600), 600},
        {"Float", WaveBytes(3, 22050, 88200, 4, 32, 88200), 1000},
        {"ImaAdpcm", WaveBytes(0x11, 22050, 11100, 512, 4, 8325), 750},
        {"MsAdpcm", WaveBytes(2, 22050, 11155, 256, 4, 13386), 1200},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.wav"));
        WriteBytes(clip, c.Bytes);
        TPlayerRig rig; // its back end never reports the end
        rig.Player.FileName = clip;
        rig.Player.Open();
        rig.Player.Play();
        EXPECT_TRUE(rig.Player.Playing()) << "a new sound must not cut this one off";
        rig.Clock.Now += c.LengthMs - 1;
        EXPECT_TRUE(rig.Player.Playing());
        rig.Clock.Now += 1;
        EXPECT_FALSE(rig.Player.Playing()) << "the wait ends with the clip";
    }
}

TEST(MediaPlayer, ReopeningStopsCountingUntilTheNextPlay) {
    QTemporaryDir dir;
    const QString first = dir.filePath("a.wav"), second = dir.filePath("b.wav");
    WriteBytes(first, SilentWave(400));
    WriteBytes(second, SilentWave(1000));
    TPlayerRig rig;
    rig.Player.FileName = first;
    rig.Player.Open();
    rig.Player.Play();
    rig.Clock.Now += 100;
    ASSERT_TRUE(rig.Player.Playing());

    rig.Player.FileName = second;
    rig.Player.Open();
    EXPECT_FALSE(rig.Player.Playing()) << "the new clip has not been started";
    rig.Player.Play();
    rig.Clock.Now += 900; // past the first clip's length, within the second's
    EXPECT_TRUE(rig.Player.Playing());
    rig.Clock.Now += 100;
    EXPECT_FALSE(rig.Player.Playing());
}

TEST(MediaPlayer, QtBackendSurvivesAFileThatCannotBeRead) {
    // The real media service, with no sound device needed: a missing file must neither crash nor
    // leave the player "playing" (the game would wait for it).
    QTemporaryDir dir;
    TMediaPlayer player;
    player.FileName = dir.filePath(QString::fromUtf8("Žbluňk.wav"));
    player.Open();
    player.Play();
    EXPECT_FALSE(player.Playing());
    ASSERT_NE(player.Backend(), nullptr);
}

// ---------------------------------------------------------------- the sound routine

namespace {

// Clip lengths the fake player reads from the files of the working directory.
constexpr int ClipMs[11] = {1100, 700, 560, 800, 640, 500, 1300, 1500, 1320, 2300, 2400};

class SoundUi : public UiFixture {
  protected:
    bool CreateWindowInSetUp() const override { return false; }

    void WriteSoundFiles() {
        for (int i = 0; i < 11; ++i)
            WriteBytes(PathIn(QString::fromUtf8(ExpectedFiles[i])), SilentWave(ClipMs[i]));
    }
    void WriteConfigWithSounds(bool on) {
        TConfigValues values;
        values.Sounds = on;
        QFile file(PathIn(QString::fromUtf8(ConfigFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FormatConfiguration(values));
    }
    // The window with all sound files present, sounds switched on, and MP1 over a fake back end.
    void CreateSoundingWindow() {
        WriteSoundFiles();
        CreateWindow();
        W->Zvuky1->setEnabled(true);
        W->Zvuky1->setChecked(true);
        auto backend = std::make_unique<TFakeBackend>(&Clock);
        Backend = backend.get();
        W->MP1->SetBackend(std::move(backend));
        W->MP1->Clock = [this] { return Clock.Now; };
    }
    std::vector<QString> OpenedNames() const {
        std::vector<QString> names;
        for (const auto& call : Backend->Opens)
            names.push_back(call.Path);
        return names;
    }

    TFakeClock Clock;
    TFakeBackend* Backend = nullptr;
};

} // namespace

TEST_F(SoundUi, SwitchedOffPlaysNothingAndSetsNoFileName) {
    CreateSoundingWindow();
    W->Zvuky1->setChecked(false);
    for (int effect = seStartRound; effect <= seHumanWon; ++effect)
        W->PlaySoundEffect(TSoundEffect(effect));
    EXPECT_TRUE(Backend->Opens.empty());
    EXPECT_TRUE(Backend->Plays.empty());
    EXPECT_TRUE(W->MP1->FileName.isEmpty());
}

TEST_F(SoundUi, EachSingleEffectOpensAndStartsItsFile) {
    CreateSoundingWindow();
    Backend->Reports = false; // every sound has ended by the time the next one comes
    const std::pair<TSoundEffect, const char*> cases[] = {
        {seStartRound, "StartRound.wav"}, {seSunk, "PodVodník.wav"},     {sePlacementTurn, "gong.wav"},
        {seGenerate, "morse.wav"},        {seComputerWon, "hymnus.wav"}, {seHumanWon, "alelujah.wav"},
    };
    for (const auto& [effect, file] : cases) {
        const size_t before = Backend->Opens.size();
        W->PlaySoundEffect(effect);
        ASSERT_EQ(Backend->Opens.size(), before + 1) << file;
        EXPECT_EQ(Backend->Opens.back().Path, QString::fromUtf8(file));
        EXPECT_EQ(Backend->Plays.size(), Backend->Opens.size()) << "started at once: " << file;
        EXPECT_TRUE(QFile::exists(Backend->Opens.back().Path)) << "found in the working directory: " << file;
    }
}

TEST_F(SoundUi, SinkingSoundWaitsForTheWholeExplosion) {
    CreateSoundingWindow();
    Clock.Now = 5000;
    Clock.StepPerPoll = 20;
    // The back end never reports an end: only the clip's own length ends the wait.
    W->PlaySoundEffect(seHit);
    W->PlaySoundEffect(seSunk);

    ASSERT_EQ(Backend->Opens.size(), 2u);
    const QString explosion = Backend->Opens[0].Path;
    const int index = int(std::find_if(std::begin(ExpectedFiles), std::end(ExpectedFiles),
                                       [&](const char* f) { return QString::fromUtf8(f) == explosion; }) -
                          std::begin(ExpectedFiles));
    ASSERT_TRUE(index >= 1 && index <= 3) << explosion.toStdString();
    EXPECT_EQ(Backend->Opens[1].Path, QString::fromUtf8("PodVodník.wav"));

    const int64_t waited = Backend->Opens[1].At - Backend->Plays[0];
    EXPECT_GE(waited, ClipMs[index]) << "the sinking started while the explosion still played";
    EXPECT_LT(waited, ClipMs[index] + Clock.StepPerPoll) << "it waited longer than the explosion lasts";
    EXPECT_EQ(Backend->Plays.size(), 2u);
}

TEST_F(SoundUi, EveryExplosionAndSplashOccursOverManyShots) {
    CreateSoundingWindow();
    Backend->Reports = false;
    RandomSource().Seed(2024);
    std::map<QString, int> counts;
    for (int shot = 0; shot < 90; ++shot)
        W->PlaySoundEffect(seHit);
    for (int shot = 0; shot < 60; ++shot)
        W->PlaySoundEffect(seMiss);
    for (const QString& name : OpenedNames())
        ++counts[name];

    ASSERT_EQ(counts.size(), 5u);
    // Expected 30 of 90 and 30 of 60; the bounds leave room for any fair draw with this seed.
    for (const char* name : {"Výbuch1.wav", "Výbuch2.wav", "Výbuch3.wav"})
        EXPECT_GE(counts[QString::fromUtf8(name)], 15) << name;
    for (const char* name : {"Šplouch.wav", "Žbluňk.wav"})
        EXPECT_GE(counts[QString::fromUtf8(name)], 18) << name;
}

// ---------------------------------------------------------------- the start-up test of the files

TEST_F(SoundUi, AllFilesPresentKeepsTheConfiguredSwitch) {
    WriteSoundFiles();
    WriteConfigWithSounds(true);
    CreateWindow();
    EXPECT_TRUE(W->Zvuky1->isEnabled());
    EXPECT_TRUE(W->Zvuky1->isChecked());

    W->Zvuky1->setChecked(false);
    W->TestSoundFiles();
    EXPECT_TRUE(W->Zvuky1->isEnabled());
    EXPECT_FALSE(W->Zvuky1->isChecked());
}

TEST_F(SoundUi, AnyMissingFileSwitchesSoundsOffForGood) {
    WriteSoundFiles();
    CreateWindow();
    for (const char* missing : ExpectedFiles) {
        SCOPED_TRACE(missing);
        const QString path = PathIn(QString::fromUtf8(missing));
        const QString aside = PathIn(QStringLiteral("aside.tmp"));
        ASSERT_TRUE(QFile::rename(path, aside));
        W->Zvuky1->setEnabled(true);
        W->Zvuky1->setChecked(true);
        W->TestSoundFiles();
        EXPECT_FALSE(W->Zvuky1->isChecked());
        EXPECT_FALSE(W->Zvuky1->isEnabled());
        ASSERT_TRUE(QFile::rename(aside, path));
    }
}

TEST_F(SoundUi, MissingFileAtStartUpWinsOverTheConfiguration) {
    WriteSoundFiles();
    ASSERT_TRUE(QFile::remove(PathIn(QString::fromUtf8("alelujah.wav")))); // the last one tested
    WriteConfigWithSounds(true);
    CreateWindow();
    EXPECT_FALSE(W->Zvuky1->isChecked());
    EXPECT_FALSE(W->Zvuky1->isEnabled());
}

// ---------------------------------------------------------------- the sounds of a game's events

TEST_F(SoundUi, EachGameEventInTheWindowAsksForItsSound) {
    CreateSoundingWindow();
    Backend->Reports = false;
    auto lastOpened = [this] { return Backend->Opens.empty() ? QString() : Backend->Opens.back().Path; };
    // The file last opened when each box came up: the gong must sound before the prompt.
    std::vector<std::pair<QString, QString>> boxes;
    SetMessageHook([&](TMessageKind, const QString& text) {
        boxes.push_back({text, lastOpened()});
        return true;
    });
    auto opensDuring = [this](const std::function<void()>& action) {
        const size_t before = Backend->Opens.size();
        action();
        QStringList names;
        for (size_t i = before; i < Backend->Opens.size(); ++i)
            names << Backend->Opens[i].Path;
        return names;
    };
    const QString gong = QStringLiteral("gong.wav"), morse = QStringLiteral("morse.wav");

    EXPECT_EQ(opensDuring([&] { W->NovaHra1->trigger(); }), QStringList{gong});
    EXPECT_EQ(opensDuring([&] { Click(W->ButtonGenerate); }), QStringList{morse});
    EXPECT_EQ(opensDuring([&] { Click(W->B1OK); }), QStringList{gong});
    EXPECT_EQ(opensDuring([&] { Click(W->ButtonGenerate); }), QStringList{morse});
    EXPECT_EQ(opensDuring([&] { Click(W->B2OK); }).value(0), QStringLiteral("StartRound.wav"));
    ASSERT_TRUE(W->Game->InBattle());
    int prompts = 0;
    for (const auto& [text, opened] : boxes)
        if (text.startsWith(QStringLiteral(" Nyní může zadat lodě "))) {
            ++prompts;
            EXPECT_EQ(opened, gong) << text.toStdString();
        }
    EXPECT_EQ(prompts, 2);

    // The target's cells by ship: a submarine (one cell), a cell of a bigger ship, and water.
    THrac* const target = W->CurrentPlayer();
    std::map<int, std::vector<std::pair<int, int>>> ships;
    std::pair<int, int> water{-1, -1};
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            const int ship = target->Cells[c][r].ShipNumber;
            if (ship > 0)
                ships[ship].push_back({c, r});
            else
                water = {c, r};
        }
    std::pair<int, int> submarine{-1, -1}, bigShipCell{-1, -1};
    for (const auto& [ship, cells] : ships)
        (cells.size() == 1 ? submarine : bigShipCell) = cells.front();
    ASSERT_GE(submarine.first, 0);
    ASSERT_GE(bigShipCell.first, 0);
    ASSERT_GE(water.first, 0);

    const QStringList explosions = {QStringLiteral("Výbuch1.wav"), QStringLiteral("Výbuch2.wav"),
                                    QStringLiteral("Výbuch3.wav")};
    const QStringList splashes = {QStringLiteral("Šplouch.wav"), QStringLiteral("Žbluňk.wav")};
    const QStringList hit = opensDuring([&] { ClickCell(target, bigShipCell.first, bigShipCell.second); });
    ASSERT_EQ(hit.size(), 1);
    EXPECT_TRUE(explosions.contains(hit[0])) << hit[0].toStdString();
    const QStringList sunk = opensDuring([&] { ClickCell(target, submarine.first, submarine.second); });
    ASSERT_EQ(sunk.size(), 2);
    EXPECT_TRUE(explosions.contains(sunk[0])) << sunk[0].toStdString();
    EXPECT_EQ(sunk[1], QStringLiteral("PodVodník.wav"));
    EXPECT_EQ(W->CurrentPlayer(), target) << "hits keep the turn";
    const QStringList miss = opensDuring([&] { ClickCell(target, water.first, water.second); });
    ASSERT_EQ(miss.size(), 1);
    EXPECT_TRUE(splashes.contains(miss[0])) << miss[0].toStdString();
    EXPECT_NE(W->CurrentPlayer(), target);
}
