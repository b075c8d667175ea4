#include "TopicRules.h"

#include "puzzles/RecordRules.h"
#include "puzzles/TopicPath.h"

using namespace Qt::StringLiterals;

namespace kp::check {

bool isReservedTopic(const QString& topic)
{
    return topic.compare(u"bonus"_s, Qt::CaseInsensitive) == 0;
}

QStringList checkTopic(const QString& topic)
{
    QStringList messages;
    QString why;
    if (!topicIsSafe(topic, &why))
        messages.append(why); // the same sentence the game shows
    if (topic.size() > TopicMax)
        messages.append(u"aihe \"%1\" on yli 17 merkkiä"_s.arg(excerpt(topic)));
    if (isReservedTopic(topic))
        messages.append(u"aihe \"%1\" on varattu bonustehtävien tiedostolle"_s.arg(topic));
    return messages;
}

} // namespace kp::check
