// The cost of one reveal-walk tick and one wheel step, rules and redraw together, as the
// median and the 99th percentile of many runs. Usage: kiepura-tickbench [scale factor]
#include "game/TForm1.h"
#include "host/GameRig.h"
#include "host/ScriptedHost.h"
#include "shell/DataFolder.h"
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

void report(const char* what, std::vector<double> us)
{
    std::sort(us.begin(), us.end());
    const double median = us[us.size() / 2];
    const double p99 = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    std::printf("%-22s median %7.3f ms   p99 %7.3f ms   (%zu samples)\n", what, median / 1000, p99 / 1000, us.size());
}

template <typename Step>
std::vector<double> sample(int count, Step step)
{
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return us;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1)
        qputenv("QT_SCALE_FACTOR", argv[1]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kp::enterDataFolder();
    kp::ScriptedHost host(7);
    kp::Game& game = host.game();
    kp::GameRig rig(game);
    kp::TForm1 form(game);
    form.show();
    QApplication::processEvents();
    host.onNewGame = [](kp::NewGameForm& f) {
        for (auto& p : f.players)
            p.computer = false;
        f.SpinEdit1 = QStringLiteral("1");
    };
    game.Uusi1Click();

    // A walk over a board with its letters flagged, started afresh whenever it ends.
    auto walkTick = [&] {
        if (!game.timer(kp::TimerId::Timer2).enabled()) {
            for (int i = 0; i < kp::BoardCells; ++i)
                if (game.state().Memo1.value(i) != QStringLiteral("_"))
                    rig.markFound(i);
            rig.state().letter = QStringLiteral("A");
            rig.state().iscpu = {false, true, true, true};
            rig.startWalk(1);
        }
        game.Timer2Timer();
        form.sync();
        QApplication::processEvents();
    };
    auto spinStep = [&] {
        rig.setMoveButtons(true); // a spin starts afresh from a human's open move
        game.t1Click();
        game.plpyoritaTimer();
        form.sync();
        QApplication::processEvents();
    };
    std::printf("scale factor %s, device pixel ratio %.1f\n", argc > 1 ? argv[1] : "1", form.devicePixelRatioF());
    sample(200, walkTick);
    report("walk tick", sample(5000, walkTick));
    sample(200, spinStep);
    report("spin step", sample(5000, spinStep));
    return 0;
}
