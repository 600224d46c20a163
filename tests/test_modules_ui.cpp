// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The modules loaded on first use: where their entry points are found, what a missing or broken
// module tells, and that the game's sound and network go through them.
#include "app/StartUp.h"
#include "modules/Modules.h"
#include "net/NetDiscovery.h"
#include "net/LocalGames.h"
#include "net/NetLink.h"
#include "net/NetTransport.h"
#include "sound/MediaPlayer.h"
#include "tests/UiFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Searches the kernel's list of files mapped into this process, where a loaded shared library
// stands with its path, so its bare file name is enough to find it. A list that can't be opened
// counts as "not mapped".
bool Mapped(const char* file) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
}

// Modules are looked up in one directory for the life of the guard.
struct TModuleDirGuard {
    explicit TModuleDirGuard(const QString& dir) { SetModuleDirForTests(dir); }
    // Runs also when a fatal assertion leaves a test early, so no later test looks in a directory
    // that is gone. It does not bring back an earlier directory, so guards must not be nested.
    ~TModuleDirGuard() { SetModuleDirForTests(QString()); }
};

// Compared whole: hosting and joining must both give exactly this sentence.
const QString NoNetModule =
    QStringLiteral("Část programu libflotix-net.so nebyla nalezena. Přeinstalujte hru.");

} // namespace

TEST(Modules, EntryPointsAreFoundAndEachFailureSaysWhy) {
    QTemporaryDir empty, broken;
    WriteBytes(QDir(broken.path()).filePath(QString::fromLatin1(NetModuleName)), "no library at all");
    struct TCase {
        const char* Name;
        QString Dir; // "" = the real places
        const char* Module;
        const char* Function;
        bool Found;
        const char* ReasonStart;
    };
    const TCase cases[] = {
        {"sound entry", "", SoundModuleName, CreateMediaBackendFunction, true, ""},
        {"audio output entry", "", SoundModuleName, DefaultAudioOutputFunction, true, ""},
        {"network entry", "", NetModuleName, CreateNetTransportFunction, true, ""},
        {"addresses entry", "", NetModuleName, LocalAddressesFunction, true, ""},
        {"announcer entry", "", NetModuleName, CreateNetAnnouncerFunction, true, ""},
        {"browser entry", "", NetModuleName, CreateNetBrowserFunction, true, ""},
        {"no such function", "", NetModuleName, "FlotixNoSuchFunction", false,
         "Část programu libflotix-net.so nelze načíst: "},
        {"module missing", empty.path(), SoundModuleName, CreateMediaBackendFunction, false,
         "Část programu libflotix-sound.so nebyla nalezena."},
        {"not a library", broken.path(), NetModuleName, CreateNetTransportFunction, false,
         "Část programu libflotix-net.so nelze načíst: "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TModuleDirGuard guard(c.Dir);
        QString error;
        EXPECT_EQ(ModuleFunction(c.Module, c.Function, &error) != nullptr, c.Found);
        if (c.Found) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        } else {
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.ReasonStart))) << error.toStdString();
        }
        bool ok = false;
        const QString report = ModuleCheckReport(&ok);
        EXPECT_EQ(ok, c.Dir.isEmpty()) << report.toStdString();
    }
}

TEST(Modules, SoundAndNetworkLoadTheirModulesWhenFirstUsed) {
    TMediaPlayer player;
    // The test makes no such file; trying to open it must be enough to load the module.
    player.FileName = QStringLiteral("flotix-missing.wav");
    player.Open();
    EXPECT_TRUE(Mapped(SoundModuleName));
    TNetLink link;
    // Port 0 lets the system pick a free port, so the test can't collide with one in use; Port()
    // must then tell the real number.
    ASSERT_TRUE(link.Host(0, true)) << link.Error().toStdString();
    EXPECT_NE(link.Port(), 0);
    EXPECT_TRUE(Mapped(NetModuleName));
    EXPECT_TRUE(LocalAddresses().contains(QStringLiteral("127.0.0.1")));
}

TEST(Modules, WithoutTheNetworkModuleHostingAndJoiningFailInCzech) {
    QTemporaryDir empty;
    TModuleDirGuard guard(empty.path());
    TNetLink link;
    EXPECT_FALSE(link.Host(0, true));
    EXPECT_EQ(link.Error(), NoNetModule);
    EXPECT_FALSE(link.Hosting());
    QSignalSpy lost(&link, &TNetLink::Lost);
    link.Join(QStringLiteral("127.0.0.1"), 1);
    EXPECT_TRUE(lost.isEmpty()); // reported from the event loop, as a refused connection is
    ASSERT_TRUE(lost.wait(2000));
    EXPECT_EQ(lost.at(0).at(0).toString(), NoNetModule);
    EXPECT_FALSE(link.IsConnected());
    EXPECT_TRUE(LocalAddresses().isEmpty());
    // The join dialog's list of local games says the same, and announcing is skipped.
    TGameBrowser browser;
    EXPECT_EQ(browser.Problem(), NoNetModule);
    EXPECT_TRUE(browser.Games().empty());
    TGameAnnouncer announcer;
    announcer.Announce(TGameAnnouncement(), 1);
}

// A module from another build of the game, left where the program looks: with another version, or
// from before modules had one. None of its entry points is called (each would abort); the game stays
// silent, hosting fails, and each says in Czech to reinstall the game.
TEST(Modules, AModuleOfAnotherVersionIsRefusedWithoutBeingCalled) {
    const QString built =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("test-modules"));
    for (const char* kind : {"stale", "unversioned"}) {
        SCOPED_TRACE(kind);
        const QString source =
            QDir(built).filePath(QStringLiteral("libflotix-%1.so").arg(QLatin1String(kind)));
        ASSERT_TRUE(QFile::exists(source)) << source.toStdString();
        QTemporaryDir dir;
        for (const char* module : {SoundModuleName, NetModuleName})
            ASSERT_TRUE(QFile::copy(source, QDir(dir.path()).filePath(QString::fromLatin1(module))));
        TModuleDirGuard guard(dir.path());
        const struct {
            const char* Module;
            const char* Function;
        } entries[] = {{SoundModuleName, CreateMediaBackendFunction},
                       {NetModuleName, CreateNetTransportFunction},
                       {NetModuleName, LocalAddressesFunction},
                       {NetModuleName, CreateNetAnnouncerFunction},
                       {NetModuleName, CreateNetBrowserFunction}};
        for (const auto& entry : entries) {
            QString error;
            EXPECT_EQ(ModuleFunction(entry.Module, entry.Function, &error), nullptr);
            EXPECT_EQ(error, QStringLiteral("Část programu %1 patří k jiné verzi hry. Přeinstalujte hru.")
                                 .arg(QLatin1String(entry.Module)));
        }
        bool ok = true;
        EXPECT_EQ(ModuleCheckReport(&ok),
                  QStringLiteral("modules missing: Část programu libflotix-sound.so patří k jiné verzi hry. "
                                 "Přeinstalujte hru."));
        EXPECT_FALSE(ok);

        TNetLink link;
        EXPECT_FALSE(link.Host(0, true));
        EXPECT_EQ(
            link.Error(),
            QStringLiteral("Část programu libflotix-net.so patří k jiné verzi hry. Přeinstalujte hru."));
        EXPECT_TRUE(LocalAddresses().isEmpty());
        TMediaPlayer player;
        player.FileName = QStringLiteral("flotix-missing.wav");
        player.Open();
        player.Play();
        EXPECT_FALSE(player.Playing());
    }
    // The modules built with the program carry its version.
    using TVersion = int (*)();
    QString error;
    for (const char* module : {SoundModuleName, NetModuleName}) {
        auto version = reinterpret_cast<TVersion>(ModuleFunction(module, ModuleVersionFunction, &error));
        ASSERT_NE(version, nullptr) << error.toStdString();
        EXPECT_EQ(version(), ProgramModuleVersion());
    }
}

TEST(Modules, WithoutTheSoundModuleThePlayerStaysSilent) {
    QTemporaryDir empty, sounds;
    const QString wave = QDir(sounds.path()).filePath(QStringLiteral("rana.wav"));
    // A real wave, so the silence comes from the missing module and not from a missing file.
    WriteBytes(wave, SilentWave(500));
    TModuleDirGuard guard(empty.path());
    TMediaPlayer player;
    int64_t now = 0;
    // The clock stands at 0, so Playing() can't turn false because time has passed.
    player.Clock = [&now] { return now; };
    player.FileName = wave;
    player.Open();
    player.Play();
    // Even without the module the player holds a backend.
    ASSERT_NE(player.Backend(), nullptr);
    // Nothing sounds, so nothing is waited for.
    EXPECT_FALSE(player.Playing());
}
