#include "FolderCheck.h"

#include "LineRules.h"
#include "RecordRules.h"
#include "TopicRules.h"
#include "puzzles/TextFile.h"
#include "puzzles/TopicPath.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

const QString TopicList = u"Aiheet.txt"_s;
const QString BonusFile = u"Tehtavat/bonus.txt"_s;

using Lines = QList<std::optional<QString>>;

struct Place {
    QString file;
    int line = 0;
};

class FolderCheck {
public:
    explicit FolderCheck(const QString& folder) : dir_(folder) {}

    CheckReport run()
    {
        const std::optional<QSet<QString>> listed = checkTopicList();
        checkPuzzleFile(BonusFile, RecordKind::Bonus, report_.bonus);
        if (listed)
            checkUnlisted(*listed);
        return report_;
    }

private:
    void problem(const QString& file, int line, const QString& message)
    {
        report_.problems.append({file, line, message});
    }

    // The decoded lines of a file after its bytes and line ends are checked, nullopt for a line
    // that is no text; nullopt for the file (and a problem at `where`) when it cannot be read.
    std::optional<Lines> readLines(const QString& file, const Place& where)
    {
        const ByteRead read = readFileBytes(dir_.filePath(file));
        if (!read.ok) {
            problem(where.file, where.line, u"tiedostoa \"%1\" ei voi lukea: %2"_s.arg(file, read.reason));
            return std::nullopt;
        }
        Lines lines;
        for (const RawLine& raw : splitRawLines(read.bytes)) {
            const int number = static_cast<int>(lines.size()) + 1;
            const QString bytes = bytesProblem(raw);
            const QString ending = endingProblem(raw);
            for (const QString& message : {bytes, ending}) {
                if (!message.isEmpty())
                    problem(file, number, message);
            }
            lines.append(bytes.isEmpty() ? std::optional(decodeWindows1252(raw.bytes)) : std::nullopt);
        }
        if (lines.isEmpty())
            problem(file, 1, u"tiedosto on tyhjä"_s);
        return lines;
    }

    // The files of the listed topics; nullopt when there is no list to go by.
    std::optional<QSet<QString>> checkTopicList()
    {
        const std::optional<Lines> topics = readLines(TopicList, {TopicList, 1});
        if (!topics)
            return std::nullopt;
        report_.topics = static_cast<int>(topics->size());
        QSet<QString> files;
        QHash<QString, int> seen;
        for (int i = 0; i < topics->size(); ++i) {
            if (!(*topics)[i])
                continue;
            const QString& topic = *(*topics)[i];
            const int line = i + 1;
            for (const QString& message : checkTopic(topic))
                problem(TopicList, line, message);
            if (seen.contains(topic)) {
                const QString first = QString::number(seen.value(topic));
                problem(TopicList, line, u"aihe \"%1\" on jo rivillä %2"_s.arg(topic, first));
                continue;
            }
            seen.insert(topic, line);
            if (!opensSafely(topic))
                continue;
            files.insert(topicFilePath(topic));
            checkPuzzleFile(topicFilePath(topic), RecordKind::Regular, report_.regular, Place{TopicList, line});
        }
        return files;
    }

    static bool opensSafely(const QString& topic)
    {
        return topicIsSafe(topic, nullptr) && !isReservedTopic(topic);
    }

    void checkPuzzleFile(const QString& file, RecordKind kind, int& count, std::optional<Place> listedAt = {})
    {
        const std::optional<Lines> lines = readLines(file, listedAt.value_or(Place{file, 1}));
        if (!lines)
            return;
        for (int i = 0; i < lines->size(); ++i) {
            if (!(*lines)[i])
                continue;
            const QString& line = *(*lines)[i];
            for (const QString& message : checkRecord(line, kind))
                problem(file, i + 1, message);
            if (line.size() < minimumLength(kind))
                continue;
            ++count;
            noteAnswer(parseRecord(line, kind).answer, {file, i + 1});
        }
    }

    void noteAnswer(const QString& answer, const Place& place)
    {
        const QString key = QString(answer).replace(u' ', u'_');
        const auto earlier = answers_.constFind(key);
        if (earlier == answers_.cend()) {
            answers_.insert(key, place);
            return;
        }
        problem(place.file, place.line,
                u"vastaus \"%1\" on jo kohdassa %2:%3"_s.arg(QString(answer).replace(u'_', u' '), earlier->file,
                                                                 QString::number(earlier->line)));
    }

    // A puzzle file that no topic names is never drawn.
    void checkUnlisted(const QSet<QString>& listed)
    {
        const QDir puzzles(dir_.filePath(u"Tehtavat"_s));
        for (const QString& name : puzzles.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
            const QString file = u"Tehtavat/"_s + name;
            if (file != BonusFile && !listed.contains(file))
                problem(file, 1, u"aihetta \"%1\" ei ole tiedostossa Aiheet.txt"_s.arg(name.chopped(4)));
        }
    }

    QDir dir_;
    CheckReport report_;
    QHash<QString, Place> answers_;
};

} // namespace

CheckReport checkDataFolder(const QString& folder)
{
    return FolderCheck(folder).run();
}

QString formatProblem(const Problem& p)
{
    return u"%1:%2: %3"_s.arg(p.file, QString::number(p.line), p.message);
}

QString formatSummary(const CheckReport& r)
{
    return u"Aiheita %1, tavallisia tehtäviä %2, bonustehtäviä %3, ongelmia %4."_s.arg(r.topics)
        .arg(r.regular)
        .arg(r.bonus)
        .arg(r.problems.size());
}

} // namespace kp::check
