// The user-interface thread is never held up by the game: a whole game of three computers at
// normal pace through the real windows, every call into the game made from the event loop as
// the real timers and clicks make it, the clock virtual.
#include "bench/ThreeComputers.h"
#include "game/view/GameWindows.h"
#include "host/VirtualTimers.h"
#include "shell/ComfortSettings.h"
#include "support/InDataFolder.h"
#include "view/DialogRunner.h"
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

using namespace kp;

namespace {

// Counts the posted events that reach it.
class Probe final : public QObject {
public:
    int delivered = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++delivered;
        return true;
    }
};

// Calls into the game once a turn of the event loop: the person closes the dialog on top, or
// the virtual clock moves to the game timer due first and fires it. Before each call it posts
// a probe. During the call the probe must stay where it is (nothing in the game turned the
// event loop: no nested loop, no processEvents); before the next call it must have arrived
// (the loop ran in between). Every call comes from the loop the test started, with no handler
// of the game on the stack.
class Driver {
public:
    Driver(GameWindows& windows, int puzzles) : windows_(windows), person_(windows, puzzles, false)
    {
        windows.form1().timerDriver = [this](TimerId id) { clock_.changed(id, windows_.game().timer(id)); };
        for (const TimerSpec& t : Timers) // whatever the start switched on before the driver was in place
            clock_.changed(t.id, windows.game().timer(t.id));
    }

    void run()
    {
        level_ = QThread::currentThread()->loopLevel() + 1;
        next();
        loop_.exec();
    }

    const bench::ThreeComputers& person() const { return person_; }
    QStringList faults;
    int fires = 0;

private:
    void next() { QMetaObject::invokeMethod(&probe_, [this] { step(); }, Qt::QueuedConnection); }
    void fault(const QString& what) { faults << QStringLiteral("call %1: %2").arg(calls_).arg(what); }
    void step();
    bool fire();

    GameWindows& windows_;
    bench::ThreeComputers person_;
    VirtualTimers clock_;
    QEventLoop loop_;
    Probe probe_;
    int posted_ = 0;
    int calls_ = 0;
    int level_ = 0;
};

void Driver::step()
{
    constexpr int MostCalls = 100000;
    if (probe_.delivered != posted_)
        fault(QStringLiteral("the event loop did not run since the last call into the game"));
    if (const int level = QThread::currentThread()->loopLevel(); level != level_)
        fault(QStringLiteral("called from an event loop %1 deep, not %2").arg(level).arg(level_));
    if (windows_.game().inHandler())
        fault(QStringLiteral("a handler of the game is still running"));
    if (person_.over() || calls_ >= MostCalls || faults.size() >= 10) {
        loop_.quit();
        return;
    }
    ++calls_;
    QCoreApplication::postEvent(&probe_, new QEvent(QEvent::User));
    ++posted_;
    const bool ready = windows_.form1().findChild<QDialog*>(QStringLiteral("Form3")) != nullptr;
    const bool acted = person_.act() || fire() || !ready; // before the first paint there is only waiting
    if (probe_.delivered != posted_ - 1)
        fault(QStringLiteral("the event loop ran inside a call into the game"));
    if (!acted) {
        fault(QStringLiteral("nothing runs and the game is not over"));
        loop_.quit();
        return;
    }
    next();
}

bool Driver::fire()
{
    TimerId id{};
    if (!clock_.next(id, [this](TimerId t) { return windows_.game().timer(t).interval(); }))
        return false;
    ++fires;
    windows_.form1().fire(id);
    return true;
}

// The game's own puzzles, as the current directory, and no store of settings, for the test's
// lifetime: the game starts as on a first run and leaves nothing to the tests after it.
struct FirstRun {
    FirstRun() { QFile::remove(settingsFilePath()); }
    ~FirstRun() { QFile::remove(settingsFilePath()); }
    test::InDataFolder data;
};

} // namespace

TEST(EventLoop, aWholeGameOfThreeComputersAtNormalPaceNeverHoldsTheLoop)
{
    const FirstRun data;
    constexpr int Puzzles = 2;
    GameWindows windows([seed = quint64(1)]() mutable { return seed++; });
    windows.form1().show();
    Driver driver(windows, Puzzles);
    driver.run();
    windows.form1().close();
    EXPECT_TRUE(driver.faults.isEmpty()) << driver.faults.join(u'\n').toStdString();
    EXPECT_TRUE(driver.person().over()) << "the game did not come to its end";
    EXPECT_EQ(driver.person().puzzlesSolved(), Puzzles);
    EXPECT_GT(driver.fires, 100) << "the computers' moves ran on the game's timers";
    EXPECT_EQ(windows.requestsInsideHandlers(), 0);
}
