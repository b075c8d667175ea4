#include "Spelling.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kp::check {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

// The word without the punctuation before and after it ("PUOLUKKA," gives PUOLUKKA).
QString bareWord(const QString& word)
{
    const auto first = std::ranges::find_if(word, isWordCharacter);
    const auto last = std::ranges::find_if(word.crbegin(), word.crend(), isWordCharacter).base();
    return first < last ? QString(first, last - first) : QString();
}

bool hasLetters(const QString& word)
{
    return std::ranges::any_of(word, [](QChar c) { return c.isLetter(); });
}

QString capitalised(const QString& word)
{
    return word.left(1).toUpper() + word.mid(1).toLower();
}

} // namespace

QString allowedWordOf(const QString& line)
{
    const QString word = line.trimmed();
    return word.startsWith(u'#') ? QString() : word;
}

QString allowedWordProblem(const QString& word)
{
    if (word.contains(u' ') || word.contains(u'_'))
        return u"sallittu sana \"%1\" ei ole yksi sana (yksi sana riville)"_s.arg(word);
    return {};
}

SpellCheck::SpellCheck(Speller& speller, const QStringList& allowedWords) : speller_(speller)
{
    for (const QString& word : allowedWords)
        allowed_.insert(word.toLower());
}

QStringList SpellCheck::unknownWords(const QString& text)
{
    QStringList unknown;
    for (const QString& written : QString(text).replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts)) {
        const QString word = bareWord(written);
        if (hasLetters(word) && !unknown.contains(word) && !knownWord(word))
            unknown.append(word);
    }
    return unknown;
}

// A hyphenated word is right as a whole ("LINJA-AUTO") or when each of its parts is
// ("SUOMI-RUOTSI"; a part without letters, as in "1990-LUVULLA", is no word to check).
bool SpellCheck::knownWord(const QString& word)
{
    if (knownPiece(word))
        return true;
    const QStringList parts = word.split(u'-', Qt::SkipEmptyParts);
    const auto known = [this](const QString& part) { return !hasLetters(part) || knownPiece(part); };
    return parts.size() > 1 && std::ranges::all_of(parts, known);
}

// Puzzle text is in capitals: a common word is known in lower case, a name capitalised
// (HELSINKI as "Helsinki"), an abbreviation as it is written ("EU").
bool SpellCheck::knownPiece(const QString& piece)
{
    if (allowed_.contains(piece.toLower()))
        return true;
    for (const QString& form : {piece.toLower(), capitalised(piece), piece}) {
        if (speller_.knows(form))
            return true;
    }
    return false;
}

} // namespace kp::check
