#pragma once
#include <QSet>
#include <QString>
#include <QStringList>

namespace kp::check {

// Whether a word is right Finnish, the word taken exactly as given, its letter case included
// ("Helsinki" may be known where "helsinki" is not).
class Speller {
public:
    virtual ~Speller() = default;
    virtual bool knows(const QString& word) = 0;
};

// The word of one line of the allow-list "sallitut.txt": empty for a comment ("#" first) or a
// blank line. Surrounding spaces are dropped.
QString allowedWordOf(const QString& line);
// What is wrong with the word of an allow-list line; empty when it is one word.
QString allowedWordProblem(const QString& word);

// Checks the words of puzzle texts: answers ("_" between words) and topics (spaces between).
class SpellCheck {
public:
    SpellCheck(Speller& speller, const QStringList& allowedWords);
    // The words of the text that neither the allow-list nor the speller knows, each once, as
    // written but without the punctuation around them. Words without letters are not checked.
    QStringList unknownWords(const QString& text);

private:
    bool knownWord(const QString& word);
    bool knownPiece(const QString& piece);

    Speller& speller_;
    QSet<QString> allowed_; // lower case
};

} // namespace kp::check
