#pragma once
#include <QString>

namespace kp {

// The files of a data folder the game reads and the editor writes, relative to the folder.
inline const QString TopicListFile = QStringLiteral("Aiheet.txt");
inline const QString PuzzleFolder = QStringLiteral("Tehtavat");
inline const QString BonusFile = QStringLiteral("Tehtavat/bonus.txt");

} // namespace kp
