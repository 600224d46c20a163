// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An installed game: where the sound files are taken from (the working directory, else the data
// directory beside the executable's own place) and the per-user directory of the desktop entry.
#include "app/StartUp.h"
#include "settings/Config.h"
#include "settings/UserDir.h"
#include "sound/MediaPlayer.h"
#include "sound/SoundDir.h"
#include "sound/SoundTable.h"
#include "tests/UiFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

class TRecordingBackend : public TMediaBackend {
  public:
    QStringList Opened;
    void Open(const QString& path) override { Opened << path; }
    void Play() override {}
    bool Playing() override { return false; }
};

void WriteSounds(const QString& dir) {
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const char* name : SoundFiles)
        WriteBytes(QDir(dir).filePath(QString::fromUtf8(name)), SilentWave(20));
}

// Where the test's installed tree, the home of the per-user directory and the like lie.
struct TStartCase {
    const char* Name;
    bool SoundsInWorkDir;
    bool SoundsInstalled; // the data directory of the tree the executable lies in
    bool UserDirOption;
    enum { Absent, Creatable, Blocked, ReadOnly } UserDir;
    bool ExpectSounds;         // sounds can be switched on
    bool ExpectSoundsFromTree; // ... and are taken from the installed tree
    const char* ExpectMessage; // the start of the message box, or nullptr for none
};

class InstalledStart : public UiFixture, public ::testing::WithParamInterface<TStartCase> {
  protected:
    bool CreateWindowInSetUp() const override { return false; }
    void SetUp() override {
        OldXdg = qgetenv("XDG_DATA_HOME");
        HadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        ASSERT_TRUE(Outside.isValid());
        UiFixture::SetUp();
    }
    void TearDown() override {
        UiFixture::TearDown();
        SetExecutableDirForTests(QString());
        if (HadXdg)
            qputenv("XDG_DATA_HOME", OldXdg);
        else
            qunsetenv("XDG_DATA_HOME");
        QFile::setPermissions(UserDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir Outside;
    QString UserDir;
    QByteArray OldXdg;
    bool HadXdg = false;
};

} // namespace

TEST_P(InstalledStart, FindsSoundsAndKeepsFilesWhereAsked) {
    const TStartCase& c = GetParam();
    // An installed tree in a prefix of its own, as if moved there after installation.
    const QString prefix = Outside.filePath(QStringLiteral("moved/prefix"));
    const QString games = prefix + QStringLiteral("/games");
    ASSERT_TRUE(QDir().mkpath(games));
    const QString data = InstalledDataDir(games);
    EXPECT_EQ(data, prefix + QStringLiteral("/share/games/flotix"));
    if (c.SoundsInstalled) WriteSounds(data);
    SetExecutableDirForTests(games);
    if (c.SoundsInWorkDir) WriteSounds(WorkDir());

    const QString home = Outside.filePath(QStringLiteral("data-home"));
    qputenv("XDG_DATA_HOME", home.toLocal8Bit());
    UserDir = home + QStringLiteral("/flotix");
    bool readOnlyAsRoot = false;
    switch (c.UserDir) {
    case TStartCase::Absent:
    case TStartCase::Creatable:
        break;
    case TStartCase::Blocked: // a file stands where the directory's parent should be
        WriteBytes(home, "not a directory");
        break;
    case TStartCase::ReadOnly:
        ASSERT_TRUE(QDir().mkpath(UserDir));
        QFile::setPermissions(UserDir, QFile::ReadOwner | QFile::ExeOwner);
        // The administrator writes whatever the permissions say: a read-only file system then.
        if (geteuid() == 0) {
            readOnlyAsRoot = true;
            qputenv("XDG_DATA_HOME", "/proc/self");
        }
        break;
    }

    QStringList arguments{QStringLiteral("flotix")};
    if (c.UserDirOption) arguments << QString::fromLatin1(UserDirOption);
    // What --check-sounds finds before anything is written, for the window's start-up below.
    const TSoundFiles checked = LocateSoundFiles(c.UserDirOption);
    const QString message = PrepareStartUp(arguments);
    CreateWindow();
    FinishStartUp(message);
    ASSERT_NE(W, nullptr) << "the game starts";

    // The working directory, and so flotix.cfg written at the first start.
    const bool inUserDir = c.UserDirOption && !c.ExpectMessage;
    const QString expectedDir = inUserDir ? UserDir : WorkDir();
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(expectedDir).canonicalFilePath());
    EXPECT_TRUE(QFile::exists(QDir(expectedDir).filePath(QString::fromLatin1(ConfigFileName))));
    if (!inUserDir && c.UserDir != TStartCase::ReadOnly) {
        EXPECT_FALSE(QFileInfo::exists(UserDir)) << "nothing made in the per-user directory";
    }
    if (c.ExpectMessage) {
        ASSERT_EQ(Boxes.size(), 1u);
        const QString expected = QString::fromUtf8(readOnlyAsRoot ? "Nelze vytvořit" : c.ExpectMessage);
        EXPECT_TRUE(Boxes[0].Text.startsWith(expected)) << Boxes[0].Text.toStdString();
        EXPECT_TRUE(Boxes[0].Text.contains(QStringLiteral("pracovního adresáře")));
    } else {
        EXPECT_TRUE(Boxes.empty()) << Messages().join('|').toStdString();
    }

    // The sounds, through the start-up test and the player.
    EXPECT_EQ(W->Zvuky1->isEnabled(), c.ExpectSounds);
    EXPECT_EQ(W->SoundDir, c.ExpectSoundsFromTree ? data : QString());
    EXPECT_EQ(checked.Complete, c.ExpectSounds);
    EXPECT_EQ(checked.Dir, c.ExpectSoundsFromTree ? data : QDir::currentPath());
    if (!c.ExpectSounds) return;
    auto backend = std::make_unique<TRecordingBackend>();
    TRecordingBackend* played = backend.get();
    W->MP1->SetBackend(std::move(backend));
    W->Zvuky1->setChecked(true);
    W->PlaySoundEffect(seHumanWon);
    ASSERT_EQ(played->Opened.size(), 1);
    EXPECT_EQ(played->Opened[0], c.ExpectSoundsFromTree ? data + QStringLiteral("/alelujah.wav")
                                                        : QStringLiteral("alelujah.wav"));
    EXPECT_TRUE(QFile::exists(played->Opened[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledStart,
    ::testing::Values(
        // Name, sounds in work dir / installed, option, per-user dir, sounds on / from the tree, message
        TStartCase{"WorkDirWithFiles", true, true, false, TStartCase::Absent, true, false, nullptr},
        TStartCase{"WorkDirWithoutFilesNoTree", false, false, false, TStartCase::Absent, false, false,
                   nullptr},
        TStartCase{"InstalledTreeMoved", false, true, false, TStartCase::Absent, true, true, nullptr},
        TStartCase{"UserDirCreatedAtFirstStart", false, true, true, TStartCase::Creatable, true, true,
                   nullptr},
        TStartCase{"UserDirCannotBeMade", false, true, true, TStartCase::Blocked, true, true,
                   "Nelze vytvořit"},
        TStartCase{"UserDirReadOnly", true, false, true, TStartCase::ReadOnly, true, false, "Do adresáře"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Some sound files in the working directory, however few, keep the game there: the start-up test
// then reports the missing ones as it always did, rather than mixing two sets of files.
TEST(SoundDirectory, AnySoundFileKeepsTheWorkingDirectory) {
    QTemporaryDir work, tree;
    const QString old = QDir::currentPath();
    QDir::setCurrent(work.path());
    const QString games = tree.filePath(QStringLiteral("games"));
    WriteSounds(InstalledDataDir(games));
    EXPECT_EQ(FindSoundDirectory(games), InstalledDataDir(games));
    WriteBytes(work.filePath(QStringLiteral("gong.wav")), "RIFF");
    EXPECT_EQ(FindSoundDirectory(games), QString());
    QDir::setCurrent(old);
}

TEST(UserDirectory, FollowsXdgDataHomeWhenAbsolute) {
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    const bool had = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/share/flotix");
    const std::pair<const char*, QString> cases[] = {
        {"/srv/data", QStringLiteral("/srv/data/flotix")},
        {"/srv/data/", QStringLiteral("/srv/data/flotix")},
        {"relative/data", fallback},
        {"", fallback},
    };
    for (const auto& [value, expected] : cases) {
        qputenv("XDG_DATA_HOME", value);
        EXPECT_EQ(UserDataDir(), expected) << value;
    }
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserDataDir(), fallback);
    if (had) qputenv("XDG_DATA_HOME", old);
}
