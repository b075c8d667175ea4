// Start-up of the game itself, up to the first painted main window.
#include "FirstPaint.h"
#include "game/view/GameWindows.h"
#include "shell/view/DataFolder.h"
#include "shell/view/GameIcon.h"
#include "shell/view/LateIcons.h"
#include "view/Pictures.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    // The launch time is read before QApplication exists, so a "--help" exits before any window is
    // made.
    const long long launched = kp::bench::launchedAt(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kiepura 2001"));
    QApplication::setWindowIcon(kp::gameIcon());
    kp::useStyleWithLateIcons();
    const kp::DataFolder data = kp::enterDataFolder();
    // Setting NOCACHE measures a start without the picture cache.
    if (!qEnvironmentVariableIsSet("NOCACHE")) kp::Pictures::instance().useCacheOfThisProgram();
    kp::GameWindows windows;
    // The lambda holds its own copy of `data`.
    windows.afterFirstPaint = [data] { kp::removeEarlierSaves(data); };
    kp::bench::FirstPaint probe(launched);
    // Watching the central widget times the first paint of the window's contents.
    windows.form1().centralWidget()->installEventFilter(&probe);
    windows.form1().show();
    return QApplication::exec();
}
