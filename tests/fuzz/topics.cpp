// The topic list and the topic path guard. Property: a topic the guard lets through names a file
// directly inside "Tehtavat", on any system; the checker's topic rules agree with the guard.
#include "Fuzz.h"
#include "TopicRules.h"
#include "puzzles/TextFile.h"
#include "puzzles/TopicPath.h"
#include <QDir>

using namespace kp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const bool utf8 = looksLikeUtf8(bytes);
    for (const RawLine& raw : splitRawLines(bytes)) {
        const QString topic = utf8 ? QString::fromUtf8(raw.bytes) : decodeWindows1252(raw.bytes);
        QString why;
        const bool safe = topicIsSafe(topic, &why);
        FUZZ_CHECK(safe == why.isEmpty(), "a refusal says why, a safe topic says nothing");
        const QStringList problems = check::checkTopic(topic);
        FUZZ_CHECK(safe || problems.contains(why), "the checker names what the game refuses");
        if (!safe)
            continue;
        const QString path = topicFilePath(topic);
        const QString clean = QDir::cleanPath(path);
        FUZZ_CHECK(clean.startsWith(QStringLiteral("Tehtavat/")) && clean.count(u'/') == 1, "the file stays in Tehtavat");
        FUZZ_CHECK(!path.contains(u'\\') && !path.contains(u':') && !QDir::isAbsolutePath(path), "no other folder or drive");
    }
    return 0;
}
