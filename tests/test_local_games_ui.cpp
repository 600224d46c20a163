// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Games on the local network with a real Avahi daemon: run only by scripts/with-avahi-namespace.sh,
// inside a network namespace of the loopback alone with its own D-Bus system bus and daemon. A hosting
// window announces, the joiner's dialog lists it and the person chooses it and plays; the entry leaves
// when hosting stops or the program ends; hostile records published with avahi-publish are shown
// safely or not at all; the daemon stopped and started again under an open dialog. Every wait is
// bounded; processes started here are ended by the test.
#include "net/LocalGames.h"
#include "net/Protocol.h"
#include "tests/NetUiFixture.h"
#include "variants/ui/VariantFeature.h"
#include "variants/VariantsFile.h"

#include <QListWidget>
#include <QProcess>

#include <memory>
#include <vector>

namespace {

// mDNS on the loopback answers within a second or two; a slow machine gets ample room.
constexpr int FindMs = 15000;

const QString NoDaemon = QStringLiteral(
    "Služba Avahi na tomto počítači neběží, hry v místní síti nelze vyhledat. Adresu napište.");

bool DaemonRunning() {
    return QProcess::execute(QStringLiteral("avahi-daemon"), {QStringLiteral("-c")}) == 0;
}

class LocalGamesUi : public NetUiFixture {
  protected:
    void SetUp() override {
        // Outside the namespace this test has nothing to find: it fails, it does not pass.
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("FLOTIX_AVAHI_CONF"))
            << "run through scripts/with-avahi-namespace.sh (the ctest local_network_games does)";
        StartDaemon();
        ASSERT_TRUE(DaemonRunning()) << "the namespace's avahi-daemon is not running";
        NetUiFixture::SetUp();
    }
    void TearDown() override {
        for (auto& process : Published) {
            process->kill();
            process->waitForFinished(5000);
        }
        Published.clear();
        NetUiFixture::TearDown();
        StartDaemon();
    }

    static void StartDaemon() {
        if (DaemonRunning()) return;
        QProcess::execute(QStringLiteral("avahi-daemon"),
                          {QStringLiteral("--no-drop-root"), QStringLiteral("--no-chroot"),
                           QStringLiteral("-f"), qEnvironmentVariable("FLOTIX_AVAHI_CONF"),
                           QStringLiteral("-D")});
        if (!QTest::qWaitFor(DaemonRunning, FindMs)) ADD_FAILURE() << "avahi-daemon does not start again";
    }

    // A service of the game's type published by avahi-publish, as any program on the network may.
    void Publish(const QByteArray& name, quint16 port, const QList<QByteArray>& txt) {
        auto process = std::make_unique<QProcess>();
        QStringList arguments{QStringLiteral("-s"), QString::fromUtf8(name),
                              QString::fromLatin1(NetServiceType), QString::number(port)};
        // The bytes go as they are: the arguments are handed over in the locale's encoding, UTF-8 here.
        for (const QByteArray& item : txt)
            arguments << QString::fromLocal8Bit(item);
        process->start(QStringLiteral("avahi-publish"), arguments);
        ASSERT_TRUE(process->waitForStarted(5000)) << "avahi-publish cannot be started";
        Published.push_back(std::move(process));
    }

    // The joiner window's dialog on its join tab, `inside` run while it is open.
    void WithJoinDialog(const std::function<bool(TSitForm&)>& inside) {
        SetSitFormHook([&](TSitForm& form) {
            form.Tabs->setCurrentIndex(1);
            return inside(form);
        });
        W2->TCP1->trigger();
        RefuseConnectionDialog();
    }

    static QListWidgetItem* ItemWith(TSitForm& form, const QString& text) {
        for (int i = 0; i < form.FoundGames->count(); ++i)
            if (form.FoundGames->item(i)->text().contains(text)) return form.FoundGames->item(i);
        return nullptr;
    }
    static bool Listed(TSitForm& form, const QString& text) {
        return QTest::qWaitFor([&] { return ItemWith(form, text) != nullptr; }, FindMs);
    }
    static void ClickItem(TSitForm& form, QListWidgetItem* item) {
        form.FoundGames->scrollToItem(item);
        QTest::mouseClick(form.FoundGames->viewport(), Qt::LeftButton, {},
                          form.FoundGames->visualItemRect(item).center());
    }

    std::vector<std::unique_ptr<QProcess>> Published;
};

TEST_F(LocalGamesUi, HostedGameIsListedChosenAndPlayedThenLeavesTheList) {
    // A third copy's list, apart from both windows.
    TGameBrowser onlooker;
    bool chose = false;
    ASSERT_TRUE(HostRight([&](TSitForm&) {
        bool joined = false;
        WithJoinDialog([&](TSitForm& form) {
            const QString entry = QStringLiteral("Hráč 1 · FLOTIX · 127.0.0.1:%1").arg(Port);
            if (!Listed(form, entry)) {
                ADD_FAILURE() << "the hosted game was not listed; the list says: "
                              << form.FoundState->text().toStdString();
                return false;
            }
            EXPECT_EQ(form.FoundState->text(), QStringLiteral("Vyberte hru, adresa a port se vyplní."));
            // The person's choice fills what would otherwise be typed.
            form.JoinAddress->setText(QStringLiteral("192.0.2.1"));
            form.JoinPort->setValue(1);
            ClickItem(form, ItemWith(form, entry));
            chose = form.JoinAddress->text() == QStringLiteral("127.0.0.1") && form.JoinPort->value() == Port;
            EXPECT_TRUE(chose) << form.JoinAddress->text().toStdString() << ":" << form.JoinPort->value();
            EXPECT_EQ(form.focusWidget(), form.JoinCode) << "the code is what is left to type";
            form.JoinCode->setText(QStringLiteral("%1").arg(Code, 6, 10, QLatin1Char('0')));
            Click(form.JoinButton);
            joined =
                QTest::qWaitFor([&] { return W2->Net->Active() || !form.Failure.isEmpty(); }, NetWaitMs) &&
                W2->Net->Active();
            return joined;
        });
        return joined && QTest::qWaitFor([&] { return W->Net->Active(); }, NetWaitMs);
    }));
    ASSERT_TRUE(chose);
    ASSERT_EQ(W2->Player1->Kind, pkNetwork);
    // With its player come, the game is no longer offered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onlooker.Games().empty(); }, FindMs))
        << onlooker.Games().front().HostName.toStdString();
    StartGame();
    for (int shot = 0; shot < 3 && W->Game->InBattle(); ++shot)
        ASSERT_TRUE(OneShot()) << "shot " << shot;
}

// What goes out on the network, as another program reads it: the version a variant game is played
// at, the variant, the host's name, that a code is needed; never the code.
TEST_F(LocalGamesUi, AVariantGameIsAnnouncedWithItsVersionAndNeverItsCode) {
    TVariantsFile file;
    file.Chosen = QStringLiteral("Salva");
    Run([&] { TVariantFeature::Of(W)->Take(file); });
    TGameBrowser onlooker;
    QString record;
    HostRight([&](TSitForm&) {
        QTest::qWaitFor([&] { return !onlooker.Games().empty(); }, FindMs);
        QProcess browse;
        browse.start(QStringLiteral("avahi-browse"),
                     {QStringLiteral("-rpt"), QString::fromLatin1(NetServiceType)});
        if (browse.waitForFinished(FindMs)) record = QString::fromUtf8(browse.readAllStandardOutput());
        return false;
    });
    ASSERT_EQ(onlooker.Games().size(), 1u);
    EXPECT_EQ(onlooker.Games()[0].Variant, QStringLiteral("Salva"));
    EXPECT_EQ(onlooker.Games()[0].Problem, QString()) << "this copy plays it";
    EXPECT_TRUE(onlooker.Games()[0].CodeNeeded);
    // The resolved line: "=;interface;protocol;name;type;domain;host;address;port;TXT".
    QString txt;
    for (const QString& line : record.split(u'\n'))
        if (line.startsWith(u'=')) txt = line;
    for (const char* field : {"\"v=2\"", "\"f=7\"", "\"variant=Salva\"", "\"code=1\"", "\"wait=1\""})
        EXPECT_TRUE(txt.contains(QLatin1String(field))) << field << " in " << txt.toStdString();
    EXPECT_TRUE(txt.contains(QStringLiteral("\"name=Hr"))) << txt.toStdString();
    ASSERT_NE(Code, 0u);
    EXPECT_FALSE(record.contains(QString::number(Code))) << "the game code went out";
}

TEST_F(LocalGamesUi, EntryLeavesWhenHostingStopsOrTheProgramEnds) {
    TGameBrowser onlooker;
    auto listed = [&](const QString& name) {
        return std::any_of(onlooker.Games().begin(), onlooker.Games().end(),
                           [&](const TFoundGame& game) { return game.HostName == name; });
    };
    // Hosting stopped with Zrušit.
    bool seen = false;
    HostRight([&](TSitForm&) {
        seen = QTest::qWaitFor([&] { return listed(QStringLiteral("Hráč 1")); }, FindMs);
        return false;
    });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listed(QStringLiteral("Hráč 1")); }, FindMs));
    // The program ending: its announcer goes with it.
    {
        TGameAnnouncer ending;
        TGameAnnouncement announcement;
        announcement.Version = NetClassicVersion;
        announcement.HostName = QStringLiteral("Končící");
        ending.Announce(announcement, 40000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed(QStringLiteral("Končící")); }, FindMs));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listed(QStringLiteral("Končící")); }, FindMs));
    // A program killed outright: the daemon drops what its bus connection held.
    Publish("Zabitý", 40001, {"v=1", "name=Zabitý"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed(QStringLiteral("Zabitý")); }, FindMs));
    Published.back()->kill();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listed(QStringLiteral("Zabitý")); }, FindMs));
}

// Two hosts of one name (every first player is "Hráč 1"): the second announcement takes another
// service name and both are listed.
TEST_F(LocalGamesUi, AServiceNameTakenElsewhereIsAnnouncedUnderAnother) {
    TGameBrowser onlooker;
    auto listed = [&](const QString& name) {
        return std::any_of(onlooker.Games().begin(), onlooker.Games().end(),
                           [&](const TFoundGame& game) { return game.HostName == name; });
    };
    TGameAnnouncement announcement;
    announcement.Version = NetClassicVersion;
    announcement.HostName = QStringLiteral("Hráč 1");
    Publish(AnnouncementServiceName(announcement).toUtf8(), 40040, {"v=1", "name=Dřívější"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed(QStringLiteral("Dřívější")); }, FindMs));
    TGameAnnouncer second;
    second.Announce(announcement, 40041);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed(QStringLiteral("Hráč 1")); }, FindMs));
    EXPECT_TRUE(listed(QStringLiteral("Dřívější")));
}

TEST_F(LocalGamesUi, HostileRecordsAreShownSafelyOrNotAtAll) {
    Publish("Dlouhý", 40010, {"v=1", "name=" + QByteArray(240, 'D'), "variant=" + QByteArray(240, 'V')});
    Publish("Řídicí znaky", 40011, {"v=1", "name=Zlý\x1b[2J\x07\tčlověk", "variant=<b>tučně</b>"});
    Publish("Přepis směru", 40012, {"v=1", QByteArray("name=abc\u202edef")});
    Publish("Novější", 40013, {"v=7", "name=Budoucí"});
    Publish("Bez verze", 40014, {"name=Bezverzní"});
    Publish("Bez portu", 0, {"v=1", "name=Nikde"});
    WithJoinDialog([&](TSitForm& form) {
        const QString cut =
            QString(NetMaxShownName, u'D') + QStringLiteral(" · ") + QString(NetMaxShownVariant, u'V');
        EXPECT_TRUE(Listed(form, cut)) << "oversized texts are cut";
        EXPECT_TRUE(Listed(form, QStringLiteral("Zlý[2J člověk · <b>tučně</b> · 127.0.0.1:40011")))
            << "control characters dropped, markup shown as text";
        EXPECT_TRUE(Listed(form, QStringLiteral("abcdef · ")));
        const bool both =
            Listed(form, QStringLiteral("Budoucí · ")) && Listed(form, QStringLiteral("Bezverzní · "));
        EXPECT_TRUE(both) << "a game of another version is shown";
        if (!both) return false;
        // A game this copy cannot play is greyed with its reason, and choosing it does nothing.
        QListWidgetItem* newer = ItemWith(form, QStringLiteral("Budoucí · "));
        EXPECT_TRUE(newer->text().endsWith(
            QStringLiteral("\nHra je z novější verze FLOTIX (protokol 7), tato hra umí nejvýš 2.")));
        EXPECT_FALSE(newer->flags() & Qt::ItemIsEnabled);
        EXPECT_FALSE(ItemWith(form, QStringLiteral("Bezverzní · "))->flags() & Qt::ItemIsEnabled);
        form.JoinAddress->setText(QStringLiteral("10.1.1.1"));
        ClickItem(form, newer);
        EXPECT_EQ(form.JoinAddress->text(), QStringLiteral("10.1.1.1"));
        EXPECT_EQ(ItemWith(form, QStringLiteral("Nikde")), nullptr) << "a game without a port is not shown";
        for (int i = 0; i < form.FoundGames->count(); ++i)
            for (QChar c : form.FoundGames->item(i)->text())
                EXPECT_TRUE(c == u'\n' || (c.isPrint() && c.category() != QChar::Other_Format))
                    << form.FoundGames->item(i)->text().toStdString();
        return false;
    });
}

TEST_F(LocalGamesUi, AFloodOfServicesShowsFiftyAndTheDialogStaysUsable) {
    const int published = NetMaxFoundGames + 15;
    for (int i = 0; i < published; ++i)
        Publish("Záplava " + QByteArray::number(i), quint16(41000 + i),
                {"v=1", "name=Z" + QByteArray::number(i)});
    WithJoinDialog([&](TSitForm& form) {
        // All published: the daemon has registered them once avahi-browse would see them; the list fills
        // to its bound and stops there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.FoundGames->count() == NetMaxFoundGames; }, 3 * FindMs))
            << form.FoundGames->count();
        QTest::qWait(2000); // the rest of the flood arrives meanwhile, and is not shown
        EXPECT_EQ(form.FoundGames->count(), NetMaxFoundGames);
        // One that goes leaves the list, and one of those waiting takes its place.
        const QString first = form.FoundGames->item(0)->text().section(QStringLiteral(" · "), 0, 0);
        const int index = first.mid(1).toInt();
        Published[index]->kill();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return ItemWith(form, first + QStringLiteral(" · ")) == nullptr &&
                       form.FoundGames->count() == NetMaxFoundGames;
            },
            FindMs))
            << form.FoundGames->count();
        // Typing still works with a full list.
        form.JoinAddress->setText(QStringLiteral("127.0.0.1"));
        EXPECT_TRUE(form.JoinButton->isEnabled());
        return false;
    });
}

TEST_F(LocalGamesUi, DaemonStoppedWhileTheDialogIsOpenIsSaidAndItsReturnNoticed) {
    Publish("Před", 40020, {"v=1", "name=Před zastavením"});
    WithJoinDialog([&](TSitForm& form) {
        EXPECT_TRUE(Listed(form, QStringLiteral("Před zastavením")));
        for (auto& process : Published)
            process->kill();
        EXPECT_EQ(QProcess::execute(QStringLiteral("avahi-daemon"), {QStringLiteral("-k")}), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.FoundState->text() == NoDaemon; }, FindMs))
            << form.FoundState->text().toStdString();
        EXPECT_EQ(form.FoundGames->count(), 0) << "what the daemon told before is void";
        // Started again, the daemon is found without the dialog being opened anew.
        StartDaemon();
        Publish("Po", 40021, {"v=1", "name=Po návratu"});
        EXPECT_TRUE(Listed(form, QStringLiteral("Po návratu"))) << form.FoundState->text().toStdString();
        return false;
    });
}

TEST_F(LocalGamesUi, DialogOpenedWhileTheDaemonIsStoppedSaysSoUntilItRuns) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("avahi-daemon"), {QStringLiteral("-k")}), 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return !DaemonRunning(); }, FindMs));
    WithJoinDialog([&](TSitForm& form) {
        // The bus is there, the daemon is not: the client waits for it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.FoundState->text() == NoDaemon; }, FindMs))
            << form.FoundState->text().toStdString();
        StartDaemon();
        Publish("Pozdě", 40030, {"v=1", "name=Pozdě ohlášená"});
        EXPECT_TRUE(Listed(form, QStringLiteral("Pozdě ohlášená"))) << form.FoundState->text().toStdString();
        return false;
    });
}

} // namespace
