#include "game/Game.h"
#include <algorithm>

namespace kp {

// Uncovers every cell that holds the letter, in the board's current fill colour.
void Game::kirjain3(const QString& text)
{
    Board& board = form1.teht;
    for (int i = 0; i < BoardCells; ++i) {
        if (s.Memo1.value(i) != text)
            continue;
        board.paintCell(i, board.fillColour());
        board.writeCell(i, text);
        ++s.shown;
    }
}

// The final reveal at the end of a puzzle, in the puzzle's letter order.
void Game::naytakaikki()
{
    const QString used = QStringLiteral("-");
    while (s.shown < s.lettercount) {
        const auto next = std::find_if(s.Memo5.begin(), s.Memo5.end(), [&](const QString& e) { return e != used; });
        if (next == s.Memo5.end())
            break;
        kirjain3(*next);
        *next = used;
    }
    s.shown = s.lettercount;
    if (!s.bonusround)
        playCue(Cue::sndoikein);
}

} // namespace kp
