/*
 * Checks a game data folder and gathers every problem and warning into one CheckReport.
 * FolderCheck::run sets the order. The allow-list and the allowed pairs are read first so the
 * spelling and twin checks can use them. The topic list then drives the check of each listed topic
 * file, followed by the bonus file, the unlisted puzzle files and the rules text. Every record
 * long enough is noted in the parallel lists answers_ and places_ in reading order, and the three
 * warning passes at the end work on those lists by index.
 */
#include "FolderCheck.h"

#include "Frames.h"
#include "LineRules.h"
#include "NearDuplicates.h"
#include "puzzles/RecordRules.h"
#include "Spelling.h"
#include "TopicRules.h"
#include "Twins.h"
#include "puzzles/DataFiles.h"
#include "puzzles/TextFile.h"
#include "puzzles/TopicPath.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

const QString RulesText = u"säännöt.txt"_s;
const QString AllowList = u"sallitut.txt"_s;
const QString AllowedPairs = u"sallitut-parit.txt"_s;

using Lines = QList<std::optional<QString>>;

struct Place {
    QString file;
    int line = 0;
};

QString placeText(const Place& place)
{
    return u"%1:%2"_s.arg(place.file, QString::number(place.line));
}

class FolderCheck {
public:
    FolderCheck(const QString& folder, Speller* speller, Morphology* morphology)
        : dir_(folder), speller_(speller), morphology_(morphology)
    {
    }

    CheckReport run()
    {
        // This must come before the topics are read: checkSpelling does nothing until spelling_ is
        // set.
        startSpelling();
        readAllowedPairs();
        const std::optional<QSet<QString>> listed = checkTopicList();
        checkPuzzleFile(BonusFile, RecordKind::Bonus, report_.bonus);
        // Without a readable topic list no file counts as listed, so the unlisted check is skipped
        // instead of flagging every puzzle file.
        if (listed)
            checkUnlisted(*listed);
        checkRulesText();
        warnNearDuplicates();
        warnNearTwins();
        warnFrames();
        return report_;
    }

private:
    void problem(const QString& file, int line, const QString& message)
    {
        report_.problems.append({file, line, message});
    }

    void warning(const Place& place, const QString& message)
    {
        report_.warnings.append({place.file, place.line, message});
    }

    void unreadable(const Place& where, const QString& file, const QString& reason)
    {
        problem(where.file, where.line, u"tiedostoa \"%1\" ei voi lukea: %2"_s.arg(file, reason));
    }

    // The decoded lines of a file after its bytes and line ends are checked, nullopt for a line
    // that is no text; nullopt for the file (and a problem at `where`) when it cannot be read.
    std::optional<Lines> readLines(const QString& file, const Place& where)
    {
        const ByteRead read = readFileBytes(dir_.filePath(file), TextFileMaxBytes); // what the game would refuse
        if (!read.ok) {
            unreadable(where, file, read.reason);
            return std::nullopt;
        }
        // A file saved as UTF-8 is told once; its lines are then read as the UTF-8 they are, so
        // the rest of the check still finds the topics' files and looks at the records.
        const bool utf8 = looksLikeUtf8(read.bytes);
        if (utf8)
            problem(file, 1, u"teksti on UTF-8-muodossa, pitää olla Windows-1252"_s);
        Lines lines;
        for (const RawLine& raw : splitRawLines(read.bytes)) {
            const int number = static_cast<int>(lines.size()) + 1;
            const QString bytes = utf8 ? QString() : bytesProblem(raw);
            const QString ending = endingProblem(raw);
            for (const QString& message : {bytes, ending}) {
                if (!message.isEmpty())
                    problem(file, number, message);
            }
            const QString text = utf8 ? QString::fromUtf8(raw.bytes) : decodeWindows1252(raw.bytes);
            // A line with a byte problem becomes nullopt, so later checks skip it while still
            // counting it in the line numbers.
            lines.append(bytes.isEmpty() ? std::optional(text) : std::nullopt);
        }
        if (lines.isEmpty())
            problem(file, 1, u"tiedosto on tyhjä"_s);
        return lines;
    }

    // The allow-list is optional; its lines are checked like those of the other files, with a
    // speller or without.
    void startSpelling()
    {
        QStringList allowed;
        if (QFileInfo::exists(dir_.filePath(AllowList))) {
            // A failed read was already reported; value_or then gives no lines, so no word is
            // allowed.
            const Lines lines = readLines(AllowList, {AllowList, 1}).value_or(Lines());
            for (int i = 0; i < lines.size(); ++i) {
                // An undecodable line is judged as an empty string; an empty word with no message
                // is simply skipped.
                const QString word = allowedWordOf(lines[i].value_or(QString()));
                const QString message = allowedWordProblem(word);
                if (!message.isEmpty())
                    problem(AllowList, i + 1, message);
                else if (!word.isEmpty())
                    allowed.append(word);
            }
        }
        // Without a speller the allow-list is still checked, but no spelling runs.
        if (speller_)
            spelling_.emplace(*speller_, allowed);
    }

    void checkSpelling(const QString& text, const Place& place)
    {
        if (!spelling_)
            return;
        for (const QString& word : spelling_->unknownWords(text))
            warning(place, u"tuntematon sana \"%1\""_s.arg(excerpt(word)));
    }

    // The files of the listed topics; nullopt when there is no list to go by.
    std::optional<QSet<QString>> checkTopicList()
    {
        const std::optional<Lines> topics = readLines(TopicListFile, {TopicListFile, 1});
        if (!topics)
            return std::nullopt;
        // The count includes lines with byte problems, which the loop below skips.
        report_.topics = static_cast<int>(topics->size());
        QSet<QString> files;
        QHash<QString, int> seen;
        for (int i = 0; i < topics->size(); ++i) {
            if (!(*topics)[i])
                continue;
            const QString& topic = *(*topics)[i];
            const int line = i + 1;
            for (const QString& message : checkTopic(topic))
                problem(TopicListFile, line, message);
            checkSpelling(topic, {TopicListFile, line});
            // A repeated topic is reported with the line of its first use and goes no further, so
            // its file is not read, counted or noted a second time.
            if (seen.contains(topic)) {
                const QString first = QString::number(seen.value(topic));
                problem(TopicListFile, line, u"aihe \"%1\" on jo rivillä %2"_s.arg(excerpt(topic), first));
                continue;
            }
            seen.insert(topic, line);
            // A topic that fails topicIsSafe still gets its problems and spelling, but its file is
            // neither read nor added to the listed set.
            if (!opensSafely(topic))
                continue;
            files.insert(topicFilePath(topic));
            // Problems with reading the topic's file are placed at its line in the topic list,
            // where the file is named.
            checkPuzzleFile(topicFilePath(topic), RecordKind::Regular, report_.regular, Place{TopicListFile, line});
        }
        return files;
    }

    static bool opensSafely(const QString& topic)
    {
        return topicIsSafe(topic, nullptr);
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
            const Place place{file, i + 1};
            for (const QString& message : checkRecord(line, kind))
                problem(file, place.line, message);
            // A line shorter than its kind's minimum keeps its checkRecord problems but takes no
            // part in the count, the warnings, the answers or the spelling.
            if (line.size() < minimumLength(kind))
                continue;
            ++count;
            for (const QString& message : recordWarnings(line, kind))
                warning(place, message);
            const Record record = parseRecord(line, kind);
            // The repeat check goes by answerKey of the raw line, while spelling uses the parsed
            // record's fields.
            noteAnswer(answerKey(line, kind), place);
            checkSpelling(record.answer, place);
            if (kind == RecordKind::Bonus)
                checkSpelling(record.topic, place);
        }
    }

    void noteAnswer(const QString& answer, const Place& place)
    {
        // answers_ and places_ grow together, so one index names an answer and its place;
        // firstPlaces_ keeps the first place of each key, and every later repeat is a problem
        // pointing to it.
        answers_.append(answer);
        places_.append(place);
        const auto earlier = firstPlaces_.constFind(answer);
        if (earlier == firstPlaces_.cend()) {
            firstPlaces_.insert(answer, place);
            return;
        }
        problem(place.file, place.line, u"vastaus \"%1\" on jo kohdassa %2"_s.arg(excerpt(answer), placeText(*earlier)));
    }

    // Pairs of answers that look like twins and are not, one a line: "A ; B ; why", or a head word
    // that does not make twins: "-PÄIVÄ ; why". An entry without its reason is refused: the
    // reason is what a later reader goes by.
    void readAllowedPairs()
    {
        if (!QFileInfo::exists(dir_.filePath(AllowedPairs)))
            return;
        const Lines lines = readLines(AllowedPairs, {AllowedPairs, 1}).value_or(Lines());
        for (int i = 0; i < lines.size(); ++i) {
            const QString text = lines[i].value_or(QString()).trimmed();
            if (text.isEmpty() || text.startsWith(u'#'))
                continue;
            // "A ; B ; reason" gives three parts and "-HEAD ; reason" gives two, the first
            // starting with a minus; parts are trimmed and upper-cased.
            QStringList parts = text.split(u';');
            for (QString& part : parts)
                part = part.trimmed().toUpper();
            const bool head = parts.size() == 2 && parts[0].startsWith(u'-');
            // Any other count of parts, any empty part or a head of a bare "-" is refused.
            if ((parts.size() != 3 && !head) || std::ranges::any_of(parts, &QString::isEmpty) || parts[0] == u"-"_s) {
                problem(AllowedPairs, i + 1,
                        u"rivillä pitää olla kaksi vastausta ja syy tai \"-pääsana\" ja syy, \";\" välissä"_s);
                continue;
            }
            if (head)
                allowedHeads_.insert(parts[0].mid(1));
            else
                allowedPairs_.insert(pairKey(parts[0], parts[1]));
        }
    }

    static std::pair<QString, QString> pairKey(const QString& a, const QString& b)
    {
        // Ordering the two makes "B ; A" and "A ; B" give the same key.
        return a < b ? std::pair(a, b) : std::pair(b, a);
    }

    void warnNearDuplicates()
    {
        for (const NearPair& pair : nearDuplicates(answers_)) {
            // Each pair is stored as (later, earlier), the form warnNearTwins looks up to skip
            // pairs already told.
            nearPairs_.insert({pair.later, pair.earlier});
            const QString earlier = placeText(places_[pair.earlier]);
            warning(places_[pair.later], u"vastaus \"%1\" on lähes sama kuin %2 \"%3\""_s.arg(
                                             excerpt(answers_[pair.later]), earlier, excerpt(answers_[pair.earlier])));
        }
    }

    // Each answer that twins an earlier one is told once, with the earliest; a pair already told
    // as a near-duplicate, or allowed, is not told.
    void warnNearTwins()
    {
        // told holds the later index of the last warning; a pair whose later answer equals it is
        // skipped, so consecutive pairs for one answer give a single warning.
        qsizetype told = -1;
        for (const TwinPair& pair : nearTwins(answers_, morphology_)) {
            if (pair.later == told || nearPairs_.contains({pair.later, pair.earlier})
                || allowedHeads_.contains(pair.head)
                || allowedPairs_.contains(pairKey(answers_[pair.later], answers_[pair.earlier])))
                continue;
            told = pair.later;
            warning(places_[pair.later],
                    u"vastaus \"%1\" muistuttaa liikaa vastausta %2 \"%3\": %4"_s.arg(
                        excerpt(answers_[pair.later]), placeText(places_[pair.earlier]),
                        excerpt(answers_[pair.earlier]), pair.why));
        }
    }

    // Each topic by itself: runs of one-word answers and the frames of its answers, each told at
    // the answer that goes over the limit.
    void warnFrames()
    {
        // Answers are grouped by topic file, with the files kept in first-seen order; the bonus
        // answers are left out.
        QHash<QString, QList<qsizetype>> byFile;
        QStringList files;
        for (qsizetype i = 0; i < places_.size(); ++i) {
            const QString& file = places_[i].file;
            if (file == BonusFile)
                continue;
            if (!byFile.contains(file))
                files.append(file);
            byFile[file].append(i);
        }
        for (const QString& file : files) {
            const QList<qsizetype>& indexes = byFile.value(file);
            QList<QString> answers;
            for (const qsizetype i : indexes)
                answers.append(answers_[i]);
            for (const QList<qsizetype>& run : oneWordRuns(answers)) {
                // The run's positions are within this file's answers; indexes maps them back to
                // places_.
                const int first = places_[indexes[run.front()]].line, last = places_[indexes[run.back()]].line;
                // oneWordRuns returns only runs longer than OneWordRunMax, so position
                // OneWordRunMax exists and is the first answer over the limit: with a limit of 3,
                // the fourth.
                warning(places_[indexes[run[OneWordRunMax]]],
                        u"%1 yksisanaista vastausta peräkkäin (rivit %2–%3), enintään %4: hajauta ne aiheen sekaan"_s
                            .arg(run.size())
                            .arg(first)
                            .arg(last)
                            .arg(OneWordRunMax));
            }
            for (const FrameRun& run : frameRuns(answers, morphology_)) {
                QStringList lines;
                for (const qsizetype k : run.answers)
                    lines.append(QString::number(places_[indexes[k]].line));
                // frameRuns keeps only frames shared by more than FrameAnswersMax answers, so this
                // index exists and lands on the first answer over the limit.
                warning(places_[indexes[run.answers[FrameAnswersMax]]],
                        u"%1 vastausta on samaa kaavaa %2 (rivit %3), enintään %4"_s.arg(run.answers.size())
                            .arg(run.frame, excerpt(lines.join(u", "_s)))
                            .arg(FrameAnswersMax));
            }
        }
    }

    // A puzzle file that no topic names is never drawn.
    void checkUnlisted(const QSet<QString>& listed)
    {
        const QDir puzzles(dir_.filePath(PuzzleFolder));
        // Only the .txt files directly in the puzzle folder are looked at, in name order; the
        // bonus file is exempt.
        for (const QString& name : puzzles.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
            const QString file = PuzzleFolder + u'/' + name;
            if (file != BonusFile && !listed.contains(file))
                problem(file, 1, u"aihetta \"%1\" ei ole tiedostossa Aiheet.txt"_s.arg(name.chopped(4)));
        }
    }

    void checkRulesText()
    {
        // The rules text is checked on its raw bytes by plainTextProblems and is never split into
        // lines here.
        const ByteRead read = readFileBytes(dir_.filePath(RulesText), TextFileMaxBytes);
        if (!read.ok) {
            unreadable({RulesText, 1}, RulesText, read.reason);
            return;
        }
        for (const LineProblem& p : plainTextProblems(read.bytes))
            problem(RulesText, p.line, p.message);
    }

    QDir dir_;
    Speller* speller_;
    Morphology* morphology_;
    QSet<std::pair<QString, QString>> allowedPairs_;
    QSet<QString> allowedHeads_;
    QSet<std::pair<qsizetype, qsizetype>> nearPairs_;
    std::optional<SpellCheck> spelling_;
    CheckReport report_;
    // Keyed by answerKey; holds the first place where each answer was seen.
    QHash<QString, Place> firstPlaces_;
    QList<QString> answers_; // every answer read, with spaces between words
    // Parallel to answers_: places_[i] is where answers_[i] was read.
    QList<Place> places_;
};

} // namespace

CheckReport checkDataFolder(const QString& folder, Speller* speller, Morphology* morphology)
{
    // Each call builds a fresh FolderCheck, so no state carries over between folders.
    return FolderCheck(folder, speller, morphology).run();
}

QString formatProblem(const Problem& p)
{
    return u"%1:%2: %3"_s.arg(p.file, QString::number(p.line), p.message);
}

QString formatSummary(const CheckReport& r)
{
    return u"Aiheita %1, tavallisia tehtäviä %2, bonustehtäviä %3, ongelmia %4, varoituksia %5."_s.arg(r.topics)
        .arg(r.regular)
        .arg(r.bonus)
        .arg(r.problems.size())
        .arg(r.warnings.size());
}

} // namespace kp::check
