// Kiepura 2001: a Finnish word-puzzle game with a prize wheel, for three players.
#include "game/view/GameWindows.h"
#include "shell/ComfortSettings.h"
#include "shell/CommandLine.h"
#include "shell/view/DataFolder.h"
#include "shell/view/GameIcon.h"
#include "shell/view/LateIcons.h"
#include "shell/view/SmokeRun.h"
#include "shell/view/StartScale.h"
#include "view/Pictures.h"
#include <QApplication>
#include <cstdio>

namespace {

QStringList rawArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Qt's own options (-platform, -style ...) are single-dash words that QApplication takes away
// before the game reads the rest.
bool mayHoldQtOptions(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1))
        if (argument.size() > 2 && argument[0] == u'-' && argument[1] != u'-')
            return true;
    return false;
}

// Help and version print and end the program (status 0), an error ends it with status 2.
bool answered(const kp::StartOptions& start, int& status)
{
    using Action = kp::StartOptions::Action;
    if (start.action == Action::Play)
        return false;
    std::fputs(start.text.toLocal8Bit().constData(), start.action == Action::Error ? stderr : stdout);
    if (start.action == Action::Error)
        std::fputc('\n', stderr);
    status = start.action == Action::Error ? 2 : 0;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    int status = 0;
    // Help, version and wrong options answer before the window system is opened, so they work
    // without a screen; only what may be Qt's own options waits for QApplication.
    const QStringList raw = rawArguments(argc, argv);
    const kp::StartOptions early = kp::parseStartOptions(raw);
    if ((early.action != kp::StartOptions::Action::Error || !mayHoldQtOptions(raw)) && answered(early, status))
        return status;

    // Every window takes the scale chosen in "Koko" (or the one that fits the screen); it is
    // set before the application object, which reads it once.
    kp::setScaleBeforeStart(argc, argv, kp::settingsFilePath());
    QApplication app(argc, argv);
    kp::forgetScaleAfterStart();
    QApplication::setApplicationName(QStringLiteral("Kiepura 2001"));
    QApplication::setOrganizationName(QStringLiteral("Kuurasoft"));
    QApplication::setWindowIcon(kp::gameIcon());
    kp::useStyleWithLateIcons();
    const kp::StartOptions start = kp::parseStartOptions(QApplication::arguments()); // without Qt's own options
    if (answered(start, status))
        return status;

    const kp::DataFolder data = kp::enterDataFolder(start.dataFolder);
    kp::Pictures::instance().useCacheOfThisProgram();
    kp::GameWindows windows;
    windows.afterFirstPaint = [data] { kp::removeEarlierSaves(data); };
    // Shown, like every message of the game, once the main window is on the screen.
    if (!data.problem.isEmpty())
        windows.game().messages().message(data.problem);
    windows.form1().show();
    if (start.smoke)
        return kp::runSmoke(windows.form1(), data.folder);
    return QApplication::exec();
}
