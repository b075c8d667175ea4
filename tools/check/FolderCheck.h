#pragma once
#include "CheckReport.h"

namespace kp::check {

class Morphology;
class Speller;

// Checks "Aiheet.txt", the file of every listed topic, "Tehtavat/bonus.txt" and "säännöt.txt"
// under `folder`, and warns of answers that nearly repeat each other, of near-twins across the
// whole library (Twins.h; the pairs of "sallitut-parit.txt" allowed) and of topics that read like
// a template (Frames.h). With a speller it also warns of unknown words in the answers and topics,
// the words of "sallitut.txt" allowed; with a morphology the twins and frames go by dictionary
// forms, head words and verbs.
CheckReport checkDataFolder(const QString& folder, Speller* speller = nullptr, Morphology* morphology = nullptr);

} // namespace kp::check
