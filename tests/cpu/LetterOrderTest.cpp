/*
 * Checks the computer's letter helpers: the solve threshold for each level's ratio, and the
 * classing and first-open search over a letter order.
 */
#include "cpu/LetterOrder.h"
#include <gtest/gtest.h>

using namespace kp;

namespace {
constexpr double Huono = 0.85, Hyva = 0.75, Huippu = 0.55;
}

// The stored 0.85 lies just below 0.85 and the stored 0.55 just above 0.55, so their exact
// halves round down and up; Hyvä's exact halves go to the even number.
TEST(SolveThreshold, followsTheStoredRatiosRoundedHalfToEven)
{
    struct Row {
        int letters, huono, hyva, huippu;
    };
    // Example: for 10 letters, 0.85 gives 8.5 stored just below, so 8. 0.75 gives an exact 7.5,
    // rounded to the even 8. 0.55 gives 5.5 stored just above, so 6.
    const Row rows[] = {{0, 0, 0, 0},    {1, 1, 1, 1},    {2, 2, 2, 1},    {4, 3, 3, 2},    {10, 8, 8, 6},
                        {20, 17, 15, 11}, {30, 25, 22, 17}, {50, 42, 38, 28}, {52, 44, 39, 29}};
    for (const Row& r : rows) {
        EXPECT_EQ(solveThreshold(r.letters, Huono), r.huono) << r.letters;
        EXPECT_EQ(solveThreshold(r.letters, Hyva), r.hyva) << r.letters;
        EXPECT_EQ(solveThreshold(r.letters, Huippu), r.huippu) << r.letters;
    }
}

TEST(LetterOrder, classesAndTheFirstOpenEntries)
{
    EXPECT_EQ(letterClass(QStringLiteral("Ä")), LetterClass::Vowel);
    EXPECT_EQ(letterClass(QStringLiteral("Y")), LetterClass::Vowel);
    EXPECT_EQ(letterClass(QStringLiteral("Å")), LetterClass::Consonant);
    EXPECT_EQ(letterClass(QString()), LetterClass::Consonant);
    EXPECT_EQ(letterClass(QStringLiteral("-")), LetterClass::Used);

    const QStringList order{QStringLiteral("-"), QStringLiteral("E"), QStringLiteral("-"), QStringLiteral("Å")};
    EXPECT_EQ(firstOpenLetter(order), 1);
    EXPECT_EQ(firstOpenConsonant(order), 3);
    // -1 means no entry of that class is open.
    EXPECT_EQ(firstOpenConsonant({QStringLiteral("-"), QStringLiteral("A")}), -1);
    EXPECT_EQ(firstOpenLetter({QStringLiteral("-")}), -1);
}
