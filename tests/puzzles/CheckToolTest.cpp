/*
 * Runs the checker executable as a separate process on fixture folders and checks its exit code,
 * its stdout lines and its stderr. A sound folder, or one with only warnings, exits 0; a folder
 * with a problem exits 1; wrong usage exits 2 and prints nothing to stdout. Problems print before
 * warnings, and the summary line comes last.
 */
#include "CheckFixture.h"
#include "VoikkoSpeller.h"
#include "puzzles/Records.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct CheckerRun {
    int exitCode = -1;
    QStringList out;
    QString err;
};

// Waits up to 30 seconds. Stdout is split into lines with empty parts skipped, so a trailing
// newline adds no empty entry; stderr is kept whole.
CheckerRun runChecker(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(KIEPURA_CHECK_EXE), args);
    // EXPECT rather than ASSERT, so a timeout is recorded as a failure but whatever output was
    // collected is still returned.
    EXPECT_TRUE(process.waitForFinished(30000));
    CheckerRun run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The arguments fill %1 bonus puzzles, %2 problems and %3 warnings, in that order; the topic and
// regular counts match the good fixture.
const QString Summary = u"Aiheita 2, tavallisia tehtäviä 5, bonustehtäviä %1, ongelmia %2, varoituksia %3."_s;

TEST(CheckTool, soundFolderPrintsOnlyTheSummaryAndExitsZero)
{
    const CheckerRun run = runChecker({goodFixture()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringList{Summary.arg(2).arg(0).arg(0)});
    // Stderr depends on whether the checker was built with Voikko.
    if (kp::check::voikkoBuiltIn())
        EXPECT_EQ(run.err, QString());
    else
        EXPECT_EQ(run.err, u"Oikeinkirjoitusta ei tarkisteta: kiepura-check on käännetty ilman Voikkoa.\n"_s);
}

TEST(CheckTool, warningsAloneLeaveTheExitAtZeroAndArePrintedAfterTheProblems)
{
    const CheckFixture fixture;
    const QString karpalo =
        kp::assembleBonus({u""_s, u"KARPALO"_s, u""_s, u""_s}, u"MARJA"_s, u'R', u'L', u'O', u"KARPALO"_s).value();
    // The appended record raises the bonus count from 2 to 3 and is reported as nearly the same as
    // an existing answer.
    fixture.append(u"Tehtavat/bonus.txt"_s, karpalo.toLatin1() + "\r\n");
    const QString warning = u"Tehtavat/bonus.txt:3: vastaus \"KARPALO\" on lähes sama kuin Tehtavat/Luonto.txt:3 "
                            u"\"PUOLUKKA, MUSTIKKA JA KARPALO\""_s;
    CheckerRun run = runChecker({fixture.folder()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, (QStringList{warning, Summary.arg(3).arg(0).arg(1)}));

    // A 5-character record is too short, so exit becomes 1 and the problem line comes before the
    // warning.
    fixture.append(u"Tehtavat/Luonto.txt"_s, "LYHYT\r\n");
    run = runChecker({fixture.folder()});
    EXPECT_EQ(run.exitCode, 1);
    const QString problem = u"Tehtavat/Luonto.txt:4: tietue on liian lyhyt: 5 merkkiä, vähintään 53"_s;
    EXPECT_EQ(run.out, (QStringList{problem, warning, Summary.arg(3).arg(1).arg(1)}));
}

TEST(CheckTool, problemsArePrintedAsFileLineMessageAndExitIsOne)
{
    const CheckFixture fixture;
    fixture.append(u"Tehtavat/Luonto.txt"_s, "LYHYT\r\n");
    const CheckerRun run = runChecker({fixture.folder()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, (QStringList{u"Tehtavat/Luonto.txt:4: tietue on liian lyhyt: 5 merkkiä, vähintään 53"_s,
                                    Summary.arg(2).arg(1).arg(0)}));
}

TEST(CheckTool, wrongUsageExitsTwo)
{
    const QStringList noFolder{u"/ei/tallaista/kansiota"_s};
    // No arguments, two arguments, and a folder that does not exist.
    for (const QStringList& args : {QStringList{}, QStringList{u"a"_s, u"b"_s}, noFolder}) {
        const CheckerRun run = runChecker(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

} // namespace
