#pragma once
#include <QString>
#include <QStringList>

namespace kp {

struct StartOptions {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    QString dataFolder; // --data DIR
    bool smoke = false; // --smoke (not in the help): open the window, let it settle, report and quit
    QString text;       // the help or version text for stdout, or the error for stderr (Finnish)
};

// Reads the program's arguments (the first is the program itself). Help and version answer on
// stdout with status 0; an unknown option or a missing folder is an error, status 2.
StartOptions parseStartOptions(const QStringList& arguments);

} // namespace kp
