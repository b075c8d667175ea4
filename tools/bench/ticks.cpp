// The cost of one reveal-walk tick and one wheel step, rules and redraw together, as the
// median and the 99th percentile of many runs, at scale 1 and at the scales a window fitted to
// the screen takes, side by side. Usage: kiepura-tickbench [-r runs] [scale factor...]
// (default scales 1 1.5 2). Every scale runs in a process of its own, `runs` times (default 3),
// and the table gives the median of the runs with their lowest and highest p99 as the spread.
#include "game/view/TForm1.h"
#include "host/GameRig.h"
#include "host/ScriptedHost.h"
#include "shell/view/DataFolder.h"
#include "stage/RevealWalk.h"
#include "ToolHelp.h"
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One process measures one scale and prints, in ms, the median and the p99 of a walk tick and
// of a spin step by the clock, then the p99 of each in processor time.
struct Samples {
    std::vector<double> wall, cpu; // microseconds
};

double quantile(std::vector<double> us, double q)
{
    std::sort(us.begin(), us.end());
    return us[std::min(us.size() - 1, std::size_t(double(us.size()) * q))] / 1000;
}

// The processor time of the whole program, every thread of it, in microseconds: what a tick
// costs, without the time other programs had the processor.
double processorTime()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

template <typename Step>
[[gnu::noinline]] Samples sample(int count, Step step)
{
    Samples s;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processorTime();
        step();
        const double cpuEnd = processorTime();
        const auto end = std::chrono::steady_clock::now();
        s.wall.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        s.cpu.push_back(cpuEnd - cpuStart);
    }
    return s;
}

// The steps before the measured ones, in which each picture is drawn (or read back) the first
// time: a function of its own, so that an instruction count of the measured steps alone
// (`sample`, never inlined) leaves them out:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*sample<*' ... --one <scale>
template <typename Step>
void warmUp(int count, Step step)
{
    for (int i = 0; i < count; ++i)
        step();
}

} // namespace

struct Figures {
    double walkMedian, walkP99, spinMedian, spinP99, walkCpuP99, spinCpuP99;
};

double middle(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs this program once for one scale and reads its four figures back.
bool measure(const char* self, const std::string& scale, Figures& f)
{
    const std::string command = std::string("'") + self + "' --one " + scale;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    const int read = std::fscanf(pipe, "%lf %lf %lf %lf %lf %lf", &f.walkMedian, &f.walkP99, &f.spinMedian, &f.spinP99,
                                 &f.walkCpuP99, &f.spinCpuP99);
    return pclose(pipe) == 0 && read == 6;
}

int measureOne(int& argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kp::enterDataFolder();
    kp::ScriptedHost host(7);
    kp::Game& game = host.game();
    kp::GameRig rig(game);
    kp::TForm1 form(game);
    // The game's timers fire only as the steps below call them, so every run goes the same way.
    form.timerDriver = [](kp::TimerId) {};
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
        game.onTimer(kp::TimerId::Timer2);
        form.sync();
        QApplication::processEvents();
    };
    auto spinStep = [&] {
        // A spin starts afresh from a human's open move (the walk above left the turn to the
        // computer players, whose wheel would run on, land and pass the turn instead).
        rig.state().iscpu = {false, false, false, false};
        rig.setMoveButtons(true);
        game.t1Click();
        game.onTimer(kp::TimerId::plpyorita);
        form.sync();
        QApplication::processEvents();
    };
    // With KIEPURA_BENCH_PICTURES=<folder>, the screen as the steps left it and the window painted
    // whole are kept after each part, to see that a faster redraw draws the same.
    const QString pictures = qEnvironmentVariable("KIEPURA_BENCH_PICTURES");
    auto keep = [&](const char* part) {
        if (pictures.isEmpty())
            return;
        const QString name = pictures + QStringLiteral("/%1-%2").arg(QLatin1String(part), QLatin1String(argv[2]));
        if (QPaintDevice* screen = form.backingStore()->paintDevice(); screen->devType() == QInternal::Image)
            static_cast<QImage*>(screen)->save(name + QStringLiteral("-screen.png"));
        form.grab().save(name + QStringLiteral("-whole.png"));
    };
    warmUp(200, walkTick);
    const Samples walk = sample(5000, walkTick);
    keep("walk");
    warmUp(200, spinStep);
    const Samples spin = sample(5000, spinStep);
    keep("spin");
    std::printf("%.4f %.4f %.4f %.4f %.4f %.4f\n", quantile(walk.wall, 0.5), quantile(walk.wall, 0.99),
                quantile(spin.wall, 0.5), quantile(spin.wall, 0.99), quantile(walk.cpu, 0.99), quantile(spin.cpu, 0.99));
    return 0;
}

constexpr char Usage[] = "usage: kiepura-tickbench [-r runs] [scale...]   (scales 1, 1.5 and 2 by default)\n";

int main(int argc, char* argv[])
{
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(Usage);
    if (argc > 2 && std::strcmp(argv[1], "--one") == 0)
        return measureOne(argc, argv);
    int runs = 3;
    std::vector<std::string> scales;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-r") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            scales.emplace_back(argv[i]);
    }
    if (scales.empty())
        scales = {"1", "1.5", "2"};
    // Runs alternate between the scales, so a busy machine slows them alike.
    std::vector<std::vector<Figures>> figures(scales.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t s = 0; s < scales.size(); ++s) {
            Figures f{};
            if (!measure(argv[0], scales[s], f)) {
                std::fprintf(stderr, "kiepura-tickbench: the run at scale %s failed\n", scales[s].c_str());
                return 1;
            }
            figures[s].push_back(f);
        }
    std::printf("%-22s", "ms, median of runs");
    for (const std::string& scale : scales)
        std::printf("   scale %-14s", scale.c_str());
    std::printf("\n");
    auto row = [&](const char* what, double Figures::*field, bool spread) {
        std::printf("%-22s", what);
        for (const auto& runsAtScale : figures) {
            std::vector<double> v;
            for (const Figures& f : runsAtScale)
                v.push_back(f.*field);
            const auto [low, high] = std::minmax_element(v.begin(), v.end());
            if (spread)
                std::printf("   %6.3f (%.3f-%.3f)", middle(v), *low, *high);
            else
                std::printf("   %6.3f %14s", middle(v), "");
        }
        std::printf("\n");
    };
    row("walk tick median", &Figures::walkMedian, false);
    row("walk tick p99", &Figures::walkP99, true);
    row("spin step median", &Figures::spinMedian, false);
    row("spin step p99", &Figures::spinP99, true);
    row("walk tick p99, CPU", &Figures::walkCpuP99, true);
    row("spin step p99, CPU", &Figures::spinCpuP99, true);
    std::printf("(%d runs of 5000 samples at each scale; target: p99 under 0.2 ms. The clock counts the time\n"
                " other programs had the processor too; \"CPU\" counts the processor time of the game's threads.)\n",
                runs);
    return 0;
}
