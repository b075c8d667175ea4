/*
 * Checks parseStartOptions on small argument lists: the help and version texts, the data folder
 * and the quick-start flag, and the error text for unknown, incomplete or extra arguments. Each
 * error must name the offending argument and end by pointing to --help.
 */
#include "shell/CommandLine.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Action = kp::StartOptions::Action;

namespace {

kp::StartOptions parse(const QStringList& options)
{
    // The program name is prepended as the first element, so each case lists only the options.
    return kp::parseStartOptions(QStringList{u"kiepura"_s} + options);
}

TEST(CommandLine, helpAndVersionAnswerInFinnish)
{
    for (const QString& option : {u"-h"_s, u"--help"_s}) {
        const kp::StartOptions help = parse({option});
        EXPECT_EQ(help.action, Action::Help);
        EXPECT_TRUE(help.text.startsWith(u"Käyttö: kiepura"_s));
        EXPECT_TRUE(help.text.contains(u"--data <kansio>"_s));
        EXPECT_TRUE(help.text.contains(u"KIEPURA_DATA"_s));
        // --smoke is accepted, as the next test shows, but the help text leaves it out.
        EXPECT_FALSE(help.text.contains(u"smoke"_s));
    }
    for (const QString& option : {u"-v"_s, u"--version"_s}) {
        const kp::StartOptions version = parse({option});
        EXPECT_EQ(version.action, Action::Version);
        EXPECT_TRUE(version.text.startsWith(u"Kiepura 2001, versio "_s));
    }
}

TEST(CommandLine, theDataFolderAndTheQuickStartAreTaken)
{
    const kp::StartOptions plain = parse({});
    EXPECT_EQ(plain.action, Action::Play);
    EXPECT_TRUE(plain.dataFolder.isEmpty());
    EXPECT_FALSE(plain.smoke);
    // A value containing a space and non-ASCII letters must arrive whole as a single argument.
    const kp::StartOptions chosen = parse({u"--data"_s, u"/koti/omat tehtävät"_s, u"--smoke"_s});
    EXPECT_EQ(chosen.action, Action::Play);
    EXPECT_EQ(chosen.dataFolder, u"/koti/omat tehtävät"_s);
    EXPECT_TRUE(chosen.smoke);
}

TEST(CommandLine, aWrongArgumentIsAnErrorThatNamesIt)
{
    // Only the start of each error is checked. For --x=1, just the part before "=" is named.
    const std::pair<QStringList, QString> cases[] = {
        {{u"--kiepura"_s}, u"kiepura: tuntematon valinta \"--kiepura\"."_s},
        {{u"-x"_s}, u"kiepura: tuntematon valinta \"-x\"."_s},
        {{u"--x=1"_s}, u"kiepura: tuntematon valinta \"--x\"."_s},
        {{u"--data"_s}, u"kiepura: valinnan --data perästä puuttuu kansio."_s},
        {{u"Luonto"_s}, u"kiepura: ylimääräinen argumentti \"Luonto\"."_s},
    };
    for (const auto& [options, start] : cases) {
        const kp::StartOptions wrong = parse(options);
        EXPECT_EQ(wrong.action, Action::Error) << options.join(u' ').toStdString();
        EXPECT_TRUE(wrong.text.startsWith(start)) << wrong.text.toStdString();
        // Every error, whatever its cause, ends by pointing to the help option.
        EXPECT_TRUE(wrong.text.endsWith(u"kiepura --help."_s));
    }
}

} // namespace
