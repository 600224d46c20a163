// SPDX-FileCopyrightText: 2026 The FLOTIX developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one mouse move with a ship in hand over a board that holds ten ships: each move
// redraws the old preview's zone, the placed ships and the new preview, without checking whether
// the cell changed. It must stay far below the time between two mouse events.
#include "platform/Platform.h"
#include "app/UnitFLOTIX.h"
#include "model/GameRules.h"
#include "model/Random.h"
#include "placement/ui/THrac.h"
#include "placement/ui/BoardDrawing.h"
#include "placement/EditLayout.h"

#include <QAction>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// The real window in a scratch working directory, during the left player's placement, with ten
// ships placed and the eleventh (a cross ship) in hand.
class TPlacementScene {
  public:
    TPlacementScene() {
        OldDir = QDir::currentPath();
        QDir::setCurrent(Dir.path());
        SetMessageHook([](TMessageKind, const QString&) { return true; });
        Window = std::make_unique<THlavni>();
        Window->Timer1->stop();
        RandomSource().Seed(12345);
        Window->show();
        Window->NovaHra1Click(Window->NovaHra1);
        Dispatch([this] { Window->ButtonGenerateClick(nullptr); });
        const TEditLayout& layout = Window->Game->Edit().Layout;
        for (int k = 1; k <= layout.PlacedCount && !layout.ShipHeld; ++k)
            if (layout.Slot(k).Shape.CellCount == 5) {
                const TPlacedShip ship = layout.Slot(k);
                Window->Hrac1PoleMouseDown(Window->Hrac1Pole, Qt::RightButton, 15 * ship.Anchor.Col + 7,
                                           15 * ship.Anchor.Row + 7);
            }
        Ready = layout.PlacedCount == 10 && layout.ShipHeld;
    }
    ~TPlacementScene() {
        Window.reset();
        SetMessageHook(nullptr);
        QDir::setCurrent(OldDir);
    }
    THlavni* W() const { return Window.get(); }
    bool Ready = false;

  private:
    QTemporaryDir Dir;
    QString OldDir;
    std::unique_ptr<THlavni> Window;
};

// Two cells where the held cross ship lies on the board, far enough apart that each move erases
// one whole zone and draws another.
constexpr int XA = 15 * 3 + 7, YA = 15 * 3 + 7;
constexpr int XB = 15 * 6 + 7, YB = 15 * 6 + 7;

void BM_MoveWithShipHeld_Handler(benchmark::State& state) {
    TPlacementScene scene;
    if (!scene.Ready) {
        state.SkipWithError("the scene could not be set up");
        return;
    }
    THlavni* w = scene.W();
    bool flip = false;
    for (auto _ : state) {
        w->Hrac1PoleMouseMove(w->Hrac1Pole, flip ? XA : XB, flip ? YA : YB);
        flip = !flip;
    }
    benchmark::DoNotOptimize(w->Hrac1Pole->Picture.constBits());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveWithShipHeld_Handler)->Unit(benchmark::kMicrosecond);

// The same move as the window toolkit delivers it: a mouse event sent to the board image.
void BM_MoveWithShipHeld_MouseEvent(benchmark::State& state) {
    TPlacementScene scene;
    if (!scene.Ready) {
        state.SkipWithError("the scene could not be set up");
        return;
    }
    THlavni* w = scene.W();
    TImage* board = w->Hrac1Pole;
    const QPointF a(XA, YA), b(XB, YB);
    bool flip = false;
    for (auto _ : state) {
        const QPointF& p = flip ? a : b;
        QMouseEvent move(QEvent::MouseMove, p, board->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(board, &move);
        flip = !flip;
    }
    benchmark::DoNotOptimize(board->Picture.constBits());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveWithShipHeld_MouseEvent)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Measured without a display server.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    SetApplicationTitle(QStringLiteral("FLOTIX"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
