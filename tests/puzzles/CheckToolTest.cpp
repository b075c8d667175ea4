#include "CheckFixture.h"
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

CheckerRun runChecker(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(KIEPURA_CHECK_EXE), args);
    EXPECT_TRUE(process.waitForFinished(30000));
    CheckerRun run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(CheckTool, soundFolderPrintsOnlyTheSummaryAndExitsZero)
{
    const CheckerRun run = runChecker({goodFixture()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringList{u"Aiheita 2, tavallisia tehtäviä 5, bonustehtäviä 2, ongelmia 0."_s});
}

TEST(CheckTool, problemsArePrintedAsFileLineMessageAndExitIsOne)
{
    const CheckFixture fixture;
    fixture.append(u"Tehtavat/Luonto.txt"_s, "LYHYT\r\n");
    const CheckerRun run = runChecker({fixture.folder()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, (QStringList{u"Tehtavat/Luonto.txt:4: tietue on liian lyhyt: 5 merkkiä, vähintään 53"_s,
                                    u"Aiheita 2, tavallisia tehtäviä 5, bonustehtäviä 2, ongelmia 1."_s}));
}

TEST(CheckTool, wrongUsageExitsTwo)
{
    const QStringList noFolder{u"/ei/tallaista/kansiota"_s};
    for (const QStringList& args : {QStringList{}, QStringList{u"a"_s, u"b"_s}, noFolder}) {
        const CheckerRun run = runChecker(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
}

} // namespace
