#pragma once
#include "Spelling.h"

#include <memory>

namespace kp::check {

// Whether this checker was built with the Voikko library.
bool voikkoBuiltIn();

struct VoikkoOpening {
    std::unique_ptr<Speller> speller; // null when there is no Finnish Voikko to use
    QString why;                      // then why not, in Finnish
};

// Voikko's Finnish spell checker. It takes words in the case a dictionary writes them: the
// checker itself tries the lower-case and the capitalised form of a word in capitals.
VoikkoOpening openVoikko();

} // namespace kp::check
