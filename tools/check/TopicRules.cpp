#include "TopicRules.h"

#include "puzzles/RecordRules.h"
#include "puzzles/TopicPath.h"

using namespace Qt::StringLiterals;

namespace kp::check {

QStringList checkTopic(const QString& topic)
{
    QStringList messages;
    QString why;
    if (!topicIsSafe(topic, &why))
        messages.append(why); // the same sentence the game and the editor show ("bonus" included)
    if (topic.size() > TopicMax)
        messages.append(u"aihe \"%1\" on yli 17 merkkiä"_s.arg(excerpt(topic)));
    return messages;
}

} // namespace kp::check
