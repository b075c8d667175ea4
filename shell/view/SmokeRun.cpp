/*
 * Watches the main window for its first paint, lets the event loop turn twice, then prints the
 * data folder and the sound module and ends the loop with the status. The filter lives on
 * runSmoke's stack for the whole exec call.
 */
#include "shell/view/SmokeRun.h"
#include "shell/view/SoundPlayer.h"
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace kp {

namespace {

class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(QString dataFolder) : data_(std::move(dataFolder)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // What the window starts at its first paint is queued then; the report queues behind it.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The outer timer runs after the events already queued at the paint, and the inner one
            // after whatever those events queue in turn.
            QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { report(); }); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        const QString module = soundModuleFile();
        std::printf("Tiedostot: %s\nÄänimoduuli: %s\n", data_.toLocal8Bit().constData(), module.toLocal8Bit().constData());
        std::fflush(stdout);
        QApplication::exit(data_.isEmpty() || module.isEmpty() ? 1 : 0);
    }

    QString data_;
    bool seen_ = false;
};

} // namespace

int runSmoke(QWidget& window, const QString& dataFolder)
{
    AfterFirstPaint watch(dataFolder);
    window.installEventFilter(&watch);
    return QApplication::exec();
}

} // namespace kp
