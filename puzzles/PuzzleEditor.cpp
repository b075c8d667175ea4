#include "puzzles/PuzzleEditor.h"
#include "puzzles/BonusRules.h"
#include "puzzles/DataFiles.h"
#include "puzzles/RecordRules.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"
#include "puzzles/TopicPath.h"
#include "stage/Board.h"

using namespace Qt::StringLiterals;

namespace kp {

namespace {
const QString Saved = u"Tehtävä lisätty onnistuneesti."_s;
const QString NotSaved = u"Tehtävää ei tallennettu."_s;

QString capitals(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper)
        c = c.toUpper(); // one character for one: "ß" has no capital of its own and stays
    return upper;
}

QString withUnderscores(QString text)
{
    return text.replace(u' ', u'_');
}

QChar letterOf(int list, int index)
{
    const QStringList& items = PuzzleEditor::comboItems(list);
    return index >= 0 && index < items.size() ? items[index].front() : QChar();
}

// The checker's findings as the sentences of a message, each on a line of its own.
QString sentences(const QStringList& findings)
{
    QStringList lines;
    for (const QString& finding : findings)
        lines.append(finding.front().toUpper() + finding.mid(1) + u'.');
    return lines.join(u'\n');
}
} // namespace

const QStringList& PuzzleEditor::comboItems(int k)
{
    static const QStringList consonants = u"B C D F G H J K L M N P Q R S T V W X Z Å"_s.split(u' ');
    static const QStringList vowels = u"A E I O U Y Ä Ö"_s.split(u' ');
    return k == 4 ? vowels : consonants;
}

// The kind of puzzle and the given letters stay as they were left, as on the last visit.
void PuzzleEditor::Listehtv1Click()
{
    const TextRead list = readTextLines(TopicListFile);
    topics_ = list.lines;
    combos_[0] = -1;
    edits_.fill(QString());
    visible_ = true;
    changed();
    if (!list.ok)
        dialogs_.message(list.error); // bonus puzzles can still be added
}

void PuzzleEditor::setEdit(int k, const QString& text)
{
    edits_[std::size_t(k - 1)] = capitals(text).left(maxLength(k));
    changed();
}

void PuzzleEditor::RadioGroup1Click(int index)
{
    kind_ = index == Bonus ? Bonus : Tavallinen;
    changed();
}

void PuzzleEditor::setComboIndex(int k, int index)
{
    const qsizetype count = k == 1 ? topics_.size() : comboItems(k).size();
    combos_[std::size_t(k - 1)] = index >= 0 && index < count ? index : -1;
    changed();
}

void PuzzleEditor::korvaa()
{
    for (int k = 1; k <= 5; ++k)
        edits_[std::size_t(k - 1)] = withUnderscores(edits_[std::size_t(k - 1)]);
    changed();
}

void PuzzleEditor::BitBtn2Click()
{
    visible_ = false;
    changed();
}

const QString& PuzzleEditor::savedMessage()
{
    return Saved;
}

void PuzzleEditor::BitBtn1Click()
{
    korvaa();
    if (kind_ == Bonus) {
        if (!saveBonus())
            return;
        dialogs_.message(Saved);
    } else {
        const std::optional<QString> record = saveRegular();
        if (!record)
            return;
        if (savedRegular)
            savedRegular(chosenTopic(), *record);
        else
            dialogs_.message(Saved);
    }
    visible_ = false;
    changed();
}

// The rows without spaces at their ends: the game centres each row, and a stray space typed
// before or after the words would move the row a cell off its centre.
std::array<QString, 4> PuzzleEditor::rows() const
{
    std::array<QString, 4> rows;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        QStringView row(edits_[k]);
        while (!row.isEmpty() && (row.front() == u' ' || row.front() == u'_'))
            row = row.sliced(1);
        while (!row.isEmpty() && (row.back() == u' ' || row.back() == u'_'))
            row.chop(1);
        rows[k] = row.toString();
    }
    return rows;
}

QString PuzzleEditor::chosenTopic() const
{
    return combos_[0] >= 0 ? topics_.value(combos_[0]) : QString();
}

std::optional<QString> PuzzleEditor::saveRegular()
{
    const QString topic = chosenTopic();
    if (combos_[0] < 0) {
        dialogs_.message(u"Valitse ensin tehtävän aihe."_s);
        return {};
    }
    if (edits_[4].isEmpty()) {
        dialogs_.message(u"Kirjoita Vastaus -kohtaan tehtävän vastaus."_s);
        return {};
    }
    QString why;
    if (!topicIsSafe(topic, &why)) {
        dialogs_.message(why);
        return {};
    }
    const QString record = assembleRegular(rows(), edits_[4]);
    if (!save(topicFilePath(topic), record, false))
        return {};
    return record;
}

// A bonus record keeps its topic only when a "_" follows it within the room it has, and its
// three given letters only when all are there: otherwise the rest of the line would shift.
bool PuzzleEditor::saveBonus()
{
    const QString& topic = edits_[5];
    QString refusal;
    if (topic.isEmpty())
        refusal = u"Kirjoita ensin tehtävän aihe."_s;
    else if (topic.contains(u'_'))
        refusal = u"Bonustehtävän aiheessa ei voi olla merkkiä \"_\"."_s;
    else if (topic.size() > BonusTopicMax)
        refusal = u"Bonustehtävän aihe saa olla enintään %1 merkkiä pitkä."_s.arg(BonusTopicMax);
    else if (edits_[4].isEmpty())
        refusal = u"Kirjoita Vastaus -kohtaan tehtävän vastaus."_s;
    else if (combos_[1] < 0 || combos_[2] < 0 || combos_[3] < 0)
        refusal = u"Valitse Avut-kohtaan kaksi konsonanttia ja vokaali."_s;
    else if (combos_[1] == combos_[2])
        refusal = u"Valitse Avut-kohtaan kaksi eri konsonanttia."_s;
    else if (const QStringList why = check::bonusWarnings({edits_[4], topic, letterOf(2, combos_[1]),
                                                          letterOf(3, combos_[2]), letterOf(4, combos_[3])});
             !why.isEmpty())
        refusal = sentences(why);
    if (!refusal.isEmpty()) {
        dialogs_.message(refusal);
        return false;
    }
    const std::optional<QString> record = assembleBonus(rows(), topic, letterOf(2, combos_[1]),
                                                        letterOf(3, combos_[2]), letterOf(4, combos_[3]), edits_[4]);
    return record && save(BonusFile, *record, true);
}

// Reads the file first, so one that cannot be read stops the save; then refuses a puzzle the game
// could not show as meant, or one the file already holds; then appends it. On every refusal the
// file stays as it was and the dialog keeps what was typed.
bool PuzzleEditor::save(const QString& path, const QString& record, bool bonus)
{
    const TextRead file = readTextLines(path);
    if (!file.ok) {
        dialogs_.message(file.error);
        return false;
    }
    const check::RecordKind kind = bonus ? check::RecordKind::Bonus : check::RecordKind::Regular;
    const QStringList problems = check::showingProblems(record, kind);
    if (!problems.isEmpty()) {
        dialogs_.message(u"Peli ei voisi näyttää tehtävää oikein:\n- %1\n%2"_s.arg(problems.join(u"\n- "_s), NotSaved));
        return false;
    }
    if (const int line = check::sameAnswerLine(file.lines, kind, record)) {
        dialogs_.message(u"Sama tehtävä on jo tiedostossa \"%1\" rivillä %2. %3"_s.arg(path).arg(line).arg(NotSaved));
        return false;
    }
    QString error;
    if (!appendRecord(path, record, &error)) {
        dialogs_.message(error + u' ' + NotSaved);
        return false;
    }
    return true;
}

void PuzzleEditor::paintPreview(Board& board) const
{
    QString cells;
    for (const QString& row : rows())
        cells += centreRow(withUnderscores(row)).left(BoardColumns);
    for (int i = 0; i < BoardCells; ++i) {
        const QChar c = cells.at(i);
        board.paintCell(i, c == u'_' ? colour::Blue : colour::White);
        if (c != u'_')
            board.writeCell(i, QString(c));
    }
    board.paintBanner(kind_ == Bonus ? edits_[5] : chosenTopic());
}

} // namespace kp
