#pragma once
// Time from the launcher's clock reading to the first painted window, and the peak memory then.
// The launcher passes its CLOCK_REALTIME in nanoseconds as the first argument, so the time
// includes loading the program and its libraries.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include "ToolHelp.h"

namespace kp::bench {

inline long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Prints "<ms> <peak kB>" after the watched widget's first paint and quits.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(long long launchedNs) : launched_(launchedNs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [this] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                keepMemoryMap();
                std::printf("%.2f %ld\n", double(nowNs() - launched_) / 1e6, usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // With KIEPURA_BENCH_SMAPS set, the memory map at the first paint is copied to that file, to
    // see where the memory went.
    static void keepMemoryMap()
    {
        const char* target = std::getenv("KIEPURA_BENCH_SMAPS");
        if (!target)
            return;
        std::FILE* in = std::fopen("/proc/self/smaps", "r");
        std::FILE* out = std::fopen(target, "w");
        char buffer[4096];
        for (std::size_t n; in && out && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            std::fwrite(buffer, 1, n, out);
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
    }

    long long launched_;
    bool done_ = false;
};

// A "--help" is answered here, before anything is measured.
inline long long launchedAt(int argc, char** argv)
{
    if (kp::tools::askedForHelp(argc, argv))
        std::exit(kp::tools::printHelp("usage: started by tools/bench/startup.sh with its clock reading in ns"
                                       " as the first argument\n"));
    return argc > 1 ? std::atoll(argv[1]) : nowNs();
}

} // namespace kp::bench
