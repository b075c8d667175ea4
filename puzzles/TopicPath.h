#pragma once
#include <QString>

namespace kp {

// "Tehtavat/" + topic + ".txt", relative to the data folder; the topic is the file name as listed.
QString topicFilePath(const QString& topic);
// A topic becomes a file name, so one that could leave the folder "Tehtavat" is never opened:
// empty, "/" or "\", "..", a drive or stream colon, or a control character. `why` gets the reason.
bool topicIsSafe(const QString& topic, QString* why);

} // namespace kp
