#pragma once
#include "CheckReport.h"

namespace kp::check {

// Checks "Aiheet.txt", the file of every listed topic and "Tehtavat/bonus.txt" under `folder`.
CheckReport checkDataFolder(const QString& folder);

} // namespace kp::check
