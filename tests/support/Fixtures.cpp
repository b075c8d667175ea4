/*
 * TableFixture writes Aiheet.txt naming one topic, and that topic's puzzle file holding the
 * records. start() fills the new-game dialog through the host and opens it with Uusi1Click.
 */
#include "support/Fixtures.h"

namespace kp::test {

TableFixture::TableFixture(const QStringList& records, quint64 seed, const QString& topic) : host(seed)
{
    data.writeLines(QStringLiteral("Aiheet.txt"), {topic});
    data.writeLines(QStringLiteral("Tehtavat/") + topic + QStringLiteral(".txt"), records);
}

void TableFixture::start(std::array<bool, 3> computers, int puzzles)
{
    // The handler is installed before Uusi1Click, which shows the dialog. Players get the names P1
    // to P3, and SpinEdit1 gets the puzzle count.
    host.onNewGame = [computers, puzzles](NewGameForm& f) {
        for (int p = 0; p < 3; ++p) {
            f.players[p].computer = computers[p];
            f.players[p].name = QStringLiteral("P%1").arg(p + 1);
        }
        f.SpinEdit1 = QString::number(puzzles);
    };
    game().Uusi1Click();
}

QString kissaJaKoira()
{
    return QStringLiteral("________________KISSA_JA______KOIRA_________________KISSA_JA_KOIRA");
}

} // namespace kp::test
