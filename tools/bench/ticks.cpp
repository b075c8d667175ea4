// The cost of one reveal-walk tick and one wheel step, rules and redraw together, as the
// median and the 99th percentile of many runs. Usage: kiepura-tickbench [scale factor]
#include "game/SeededChance.h"
#include "game/TForm1.h"
#include "shell/DataFolder.h"
#include <QApplication>
#include <QDate>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct Quiet final : kp::Dialogs, kp::SoundOut, kp::Clock, kp::Shell {
    bool execNewGame() override { return true; }
    void message(const QString&) override {}
    void play(kp::Cue) override {}
    void stop(kp::Cue) override {}
    void rewind(kp::Cue) override {}
    QDate today() override { return QDate(2026, 1, 1); }
    void repaintNow() override {}
    void sleep(int) override {}
    void open(const QString&) override {}
};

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
    Quiet quiet;
    kp::SeededChance chance([] { return quint64(7); });
    kp::Game game(kp::Ports{quiet, quiet, chance, quiet, quiet});
    kp::TForm1 form(game);
    form.show();
    QApplication::processEvents();
    game.form3.ComboBox1 = {QStringLiteral("- Satunnainen -"), QStringLiteral("Sananlaskut")};
    game.s.gametype = 1;
    game.s.puzzleno = 1;
    game.newr();

    // A walk over a board with its letters flagged, started afresh whenever it ends.
    auto walkTick = [&] {
        if (!game.form1.Timer2.enabled()) {
            for (int i = 0; i < kp::BoardCells; ++i)
                if (game.s.Memo1.value(i) != QStringLiteral("_"))
                    game.markFound(i);
            game.s.letter = QStringLiteral("A");
            game.s.iscpu = {false, true, true, true};
            game.startWalk(1);
        }
        game.Timer2Timer();
        form.sync();
        QApplication::processEvents();
    };
    auto spinStep = [&] {
        game.form1.plpyorita.setEnabled(true);
        game.s.spinsteps = 0;
        game.form1.plpyorita.setInterval(100);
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
