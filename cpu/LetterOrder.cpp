#include "cpu/LetterOrder.h"
#include <cmath>
#include <limits>

namespace kp {

namespace {
const QString Vowels = QStringLiteral("AEIOUYÄÖ");
}

LetterClass letterClass(const QString& text)
{
    if (text == u"-")
        return LetterClass::Used;
    if (text.size() == 1 && Vowels.contains(text.front()))
        return LetterClass::Vowel;
    return LetterClass::Consonant;
}

void markUsed(QStringList& order, const QString& letter)
{
    const qsizetype k = order.indexOf(letter);
    if (k >= 0)
        order[k] = QStringLiteral("-");
}

int firstOpenLetter(const QStringList& order)
{
    for (int k = 0; k < order.size(); ++k)
        if (order[k] != u"-")
            return k;
    return -1;
}

int firstOpenConsonant(const QStringList& order)
{
    for (int k = 0; k < order.size(); ++k)
        if (letterClass(order[k]) == LetterClass::Consonant)
            return k;
    return -1;
}

// A letter count below 2048 times the 53-bit mantissa of the ratio needs at most 64 bits, which
// the extended format holds, so the product below is exact and the halves fall where the stored
// ratio puts them (the stored 0.85 just below, the stored 0.55 just above). Plain double
// multiplication would round 30 x 0.55 to exactly 16.5 and then to 16 instead of 17.
int solveThreshold(int lettercount, double solveratio)
{
    static_assert(std::numeric_limits<long double>::digits >= 64, "the threshold needs a 64-bit mantissa");
    const long double product = static_cast<long double>(lettercount) * static_cast<long double>(solveratio);
    const long double whole = std::floor(product);
    const long double rest = product - whole;
    long double rounded = whole;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0))
        rounded = whole + 1;
    return static_cast<int>(rounded);
}

} // namespace kp
