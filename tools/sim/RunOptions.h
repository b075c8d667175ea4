#pragma once
#include "sim/SimGame.h"
#include <QString>
#include <QStringList>

namespace kp::sim {

// The command line of kiepura-sim.
struct RunOptions {
    int games = 100;
    quint64 seed = 1;
    int jobs = 1;
    QString data; // empty: the source tree's data when run from the build tree, else the current folder
    bool chaos = false; // games played by the chaos agent (chaos/ChaosRun.h) instead of three computers
    SimOptions game;
};

// Reads the arguments (without the program name); on a mistake returns false and says why.
bool parseRunOptions(const QStringList& args, RunOptions& out, QString& error);
QString usage();

} // namespace kp::sim
