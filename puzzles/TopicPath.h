#pragma once
#include <QString>

namespace kp {

// "Tehtavat/" + topic + ".txt", relative to the data folder; the topic is the file name as listed.
QString topicFilePath(const QString& topic);
// "bonus" would name the bonus file; on a case-blind file system so would "BONUS".
bool isReservedTopic(const QString& topic);
// A topic becomes a file name, so one that could leave the folder "Tehtavat" is never opened:
// empty, "/" or "\", "..", a drive or stream colon, or a control character; nor is "bonus",
// whose file holds the bonus puzzles. `why` gets a whole
// Finnish sentence that names the topic and the file, e.g. Aihetta "a/b" ei voi avata: tiedostonimessä
// "Tehtavat/a/b.txt" on kauttaviiva. (a control character shown as <U+0009>); empty for a safe topic.
bool topicIsSafe(const QString& topic, QString* why);

} // namespace kp
