// The answer template of the solve field. Properties: for any answer, typing its letters into
// its template gives the answer and erasing them all empties it; for any template and any keys,
// the cursor stays on the field and the text keeps one character per position.
#include "Fuzz.h"
#include "moves/AnswerTemplate.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"

using namespace kp;

namespace {

void answerTyped(const QString& answer)
{
    AnswerTemplate t(answerEditMask(answer) + QStringLiteral(";1;_"));
    FUZZ_CHECK(t.size() == answer.size(), "one position for each character");
    int cursor = t.settle(0);
    for (const QChar c : answer)
        if (isGameLetter(c))
            cursor = t.type(cursor, c);
    FUZZ_CHECK(t.text() == answer, "typing the letters gives the answer");
    for (int i = 0; i <= t.size(); ++i)
        cursor = t.erase(cursor);
    FUZZ_CHECK(t.empty(), "erasing every letter empties the field");
}

void keysTyped(const QString& mask, const QString& keys)
{
    AnswerTemplate t(mask);
    int cursor = t.settle(0);
    for (const QChar k : keys) {
        switch (k.unicode() % 4) {
        case 0:
            cursor = t.erase(cursor);
            break;
        case 1:
            cursor = t.eraseForward(cursor);
            break;
        case 2:
            cursor = t.settle(int(k.unicode() / 4) % (t.size() + 1));
            break;
        default:
            cursor = t.type(cursor, QChar(char16_t(k.unicode() / 4)));
        }
        FUZZ_CHECK(cursor >= 0 && cursor <= t.size(), "the cursor stays on the field");
        FUZZ_CHECK(t.text().size() == t.size(), "one character for each position");
    }
    t.clear();
    FUZZ_CHECK(t.empty(), "a cleared field is empty");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        answerTyped(decodeWindows1252(bytes.left(200)).replace(u'_', u' '));
    } else {
        const QList<QByteArray> p = fuzz::pieces(bytes, 2);
        keysTyped(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
    }
    return 0;
}
