#pragma once

class QComboBox;

namespace kp {

// A pick-only list that shows its entries whole. The closed box keeps its face for a chosen entry
// that fits and narrows it for one that does not; the open list draws every entry in the box's
// own face and is at least as wide as its longest entry. Called once, it follows the entries and
// the choice from then on.
void keepEntriesWhole(QComboBox* box);

// The pixels across that the closed box has for the chosen entry.
int closedTextRoom(const QComboBox* box);

} // namespace kp
