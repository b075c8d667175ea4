#include "puzzles/TopicPath.h"

using namespace Qt::StringLiterals;

namespace kp {

namespace {

QString unsafeReason(const QString& topic)
{
    if (topic.isEmpty())
        return u"aihe on tyhjä"_s;
    if (topic.contains(u'/') || topic.contains(u'\\'))
        return u"aiheessa on kauttaviiva"_s;
    if (topic.contains(u".."_s))
        return u"aiheessa on \"..\""_s;
    if (topic.contains(u':'))
        return u"aiheessa on kaksoispiste (levyasema)"_s;
    for (const QChar c : topic) {
        if (c.category() == QChar::Other_Control)
            return u"aiheessa on ohjausmerkki"_s;
    }
    return {};
}

} // namespace

QString topicFilePath(const QString& topic)
{
    return u"Tehtavat/"_s + topic + u".txt"_s;
}

bool topicIsSafe(const QString& topic, QString* why)
{
    const QString reason = unsafeReason(topic);
    if (why)
        *why = reason;
    return reason.isEmpty();
}

} // namespace kp
