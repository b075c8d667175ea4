#pragma once
#include <QString>

namespace kp::check {

// What the checker needs to know of one word of an answer, all in capitals.
struct WordForm {
    QString base; // the dictionary form (MÄMMIÄ: MÄMMI, AVATAAN: AVATA); the word itself when unknown
    QString head; // a noun's last compound part in its dictionary form (PIHLAJANMARJAT: MARJA)
    bool noun = false;
    bool verb = false;
    bool name = false;      // a first name, family name or place name
    bool function = false;  // a pronoun, conjunction, postposition, adverb: no content word (ALLA, VIELÄ)
    bool basicCase = false; // nominative or partitive: the case of a phrase's head (not PÖYTÄLAATIKOSSA)
};

// Takes a word apart as a dictionary does (Voikko's analysis, VoikkoSpeller.h).
class Morphology {
public:
    virtual ~Morphology() = default;
    virtual WordForm analyse(const QString& word) = 0;
};

} // namespace kp::check
