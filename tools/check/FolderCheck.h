#pragma once
#include "CheckReport.h"

namespace kp::check {

class Speller;

// Checks "Aiheet.txt", the file of every listed topic, "Tehtavat/bonus.txt" and "säännöt.txt"
// under `folder`, and warns of answers that nearly repeat each other. With a speller it also
// warns of unknown words in the answers and topics, the words of "sallitut.txt" allowed.
CheckReport checkDataFolder(const QString& folder, Speller* speller = nullptr);

} // namespace kp::check
