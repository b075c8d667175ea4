#pragma once
#include <QStringList>

namespace kp::check {

constexpr int TopicMax = 17;

// "bonus" would name the bonus file; on a case-blind file system so would "BONUS".
bool isReservedTopic(const QString& topic);

// What is wrong with one line of "Aiheet.txt" by itself; empty when the topic is sound.
// The checker opens the file of a topic only when the topic is safe as a path and not "bonus".
QStringList checkTopic(const QString& topic);

} // namespace kp::check
