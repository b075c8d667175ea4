#pragma once
#include <QDir>
#include <QString>

namespace kp::test {

// The game's own data folder as the current directory for the guard's lifetime: its puzzles and
// pictures are found as the game finds them.
struct InDataFolder {
    InDataFolder() { QDir::setCurrent(QStringLiteral(KIEPURA_SOURCE_DATA)); }
    ~InDataFolder() { QDir::setCurrent(previous); }
    InDataFolder(const InDataFolder&) = delete;
    InDataFolder& operator=(const InDataFolder&) = delete;
    QString previous = QDir::currentPath();
};

} // namespace kp::test
