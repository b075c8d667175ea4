#pragma once
#include <QStringList>

namespace kp::check {

constexpr int TopicMax = 17;

// What is wrong with one line of "Aiheet.txt" by itself; empty when the topic is sound.
// The checker opens the file of a topic only when the game would: when `topicIsSafe` passes it.
QStringList checkTopic(const QString& topic);

} // namespace kp::check
