// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One shot's round trip over the loopback address through the session and the transport: the shooter's
// session sends it, the target's session resolves it on its fleet and answers, the shooter's session
// reports the answer. Games are played to their end and started again outside the timing. Besides the
// mean, the counters p50_ms and p99_ms give the percentiles of the iterations.
#include "layouts/Generator.h"
#include "layouts/LayoutFile.h"
#include "model/Random.h"
#include "net/NetLink.h"
#include "net/Session.h"
#include "placement/EditLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

struct TSide {
    TNetLink Link;
    std::unique_ptr<TNetSession> Session;
    std::vector<TNetEvent> Events;
    std::vector<TCellPos> Targets; // cells not yet shot on the other side's board

    void Attach(TNetRole role, uint32_t code) {
        Session = std::make_unique<TNetSession>(role, role == TNetRole::Host ? "H" : "J", code);
        Session->Send = [this](const QByteArray& bytes) { Link.Send(bytes); };
        Session->Event = [this](const TNetEvent& event) { Events.push_back(event); };
        QObject::connect(&Link, &TNetLink::Received, [this](const QByteArray& b) { Session->Receive(b); });
    }
    bool Saw(TNetEvent::TKind kind) const {
        return std::any_of(Events.begin(), Events.end(), [&](const TNetEvent& e) { return e.Kind == kind; });
    }
};

template <class F> bool Pump(F done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

TLayoutFileRecord RandomFleet() {
    ClearEditLayout();
    GenerateFleet();
    return BuildLayoutRecord(EditLayout, false);
}

bool NewGame(TSide& host, TSide& joiner) {
    for (TSide* side : {&host, &joiner}) {
        side->Events.clear();
        side->Targets.clear();
        for (uint8_t c = 0; c < 10; ++c)
            for (uint8_t r = 0; r < 10; ++r)
                side->Targets.push_back({c, r});
    }
    if (!host.Session->NewGame() || !Pump([&] { return joiner.Saw(TNetEvent::TKind::NewGame); }))
        return false;
    if (!host.Session->Ready(RandomFleet()) || !joiner.Session->Ready(RandomFleet())) return false;
    if (!Pump([&] { return host.Saw(TNetEvent::TKind::BothReady); })) return false;
    host.Session->StartBattle(true);
    return Pump([&] { return joiner.Saw(TNetEvent::TKind::BattleStarted); });
}

void BM_ShotRoundTrip(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    RandomSource().Seed(7);
    TSide host, joiner;
    host.Attach(TNetRole::Host, 123456);
    joiner.Attach(TNetRole::Joiner, 123456);
    bool joined = false;
    QObject::connect(&host.Link, &TNetLink::Connected, [&](const QByteArray& first) {
        host.Session->Start();
        host.Session->Receive(first);
    });
    QObject::connect(&joiner.Link, &TNetLink::Connected, [&](const QByteArray&) {
        joiner.Session->Start();
        joined = true;
    });
    if (!host.Link.Host(0, true)) return state.SkipWithError("no loopback port");
    joiner.Link.Join(QStringLiteral("127.0.0.1"), host.Link.Port());
    if (!Pump([&] {
            return joined && joiner.Saw(TNetEvent::TKind::Connected) && host.Saw(TNetEvent::TKind::Connected);
        }))
        return state.SkipWithError("no connection");
    if (!NewGame(host, joiner)) return state.SkipWithError("no game");

    std::vector<double> times;
    for (auto _ : state) {
        TSide& shooter = host.Session->LocalTurn() ? host : joiner;
        if (shooter.Targets.empty() || !shooter.Session->LocalTurn()) {
            state.PauseTiming();
            const bool started = NewGame(host, joiner);
            state.ResumeTiming();
            if (!started) return state.SkipWithError("no next game");
            continue;
        }
        const size_t index = size_t(Random(int(shooter.Targets.size())));
        const TCellPos cell = shooter.Targets[index];
        shooter.Targets.erase(shooter.Targets.begin() + long(index));
        const size_t seen = shooter.Events.size();
        QElapsedTimer clock;
        clock.start();
        shooter.Session->Shoot(cell);
        const bool answered = Pump([&] {
            for (size_t i = seen; i < shooter.Events.size(); ++i)
                if (shooter.Events[i].Kind == TNetEvent::TKind::ShotAnswered) return true;
            return false;
        });
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!answered) return state.SkipWithError("no answer");
        const TNetEvent& last = shooter.Events.back();
        if (last.Kind == TNetEvent::TKind::ShotAnswered && last.Answer.Result == TShotResult::FleetSunk) {
            state.PauseTiming();
            Pump([&] {
                return host.Session->Phase() == TNetPhase::Idle && joiner.Session->Phase() == TNetPhase::Idle;
            });
            const bool started = NewGame(host, joiner);
            state.ResumeTiming();
            if (!started) return state.SkipWithError("no next game");
        }
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["p50_ms"] = times[times.size() / 2];
        state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
        state.counters["shots"] = double(times.size());
    }
}
BENCHMARK(BM_ShotRoundTrip)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
