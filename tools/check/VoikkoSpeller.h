#pragma once
#include "Morphology.h"
#include "Spelling.h"

#include <memory>

namespace kp::check {

// Whether this checker was built with the Voikko library.
bool voikkoBuiltIn();

struct VoikkoOpening {
    std::unique_ptr<Speller> speller; // null when there is no Finnish Voikko to use
    std::unique_ptr<Morphology> morphology; // null with the speller
    QString why;                      // then why not, in Finnish
};

// Voikko's Finnish spell checker and analysis. The speller takes words in the case a dictionary
// writes them: the checker itself tries the lower-case and the capitalised form of a word in
// capitals. The analysis takes a word in any case.
VoikkoOpening openVoikko();

} // namespace kp::check
