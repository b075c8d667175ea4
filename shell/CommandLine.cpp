/*
 * One table of option texts drives both the parser's setup and the help text. Hidden entries are
 * flagged HiddenFromHelp and skipped when the help is written. parseStartOptions() parses, then
 * decides in order: a parse error, a stray positional argument, help, version, and otherwise play
 * with the data folder and the smoke flag.
 */
#include "shell/CommandLine.h"
#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace kp {

namespace {

// An empty valueName makes a plain flag; a nonempty one makes the option take a value.
struct OptionText {
    QStringList names;
    QString valueName;
    QString description;
    bool hidden = false;
};

const QList<OptionText>& optionTexts()
{
    // The table is built once and used for both parsing and help.
    static const QList<OptionText> texts{
        {{u"h"_s, u"help"_s}, {}, u"Näyttää tämän ohjeen."_s},
        {{u"v"_s, u"version"_s}, {}, u"Näyttää pelin version."_s},
        {{u"data"_s}, u"kansio"_s, u"Käyttää pelin tiedostoina (Aiheet.txt, Tehtavat/ ...) tämän kansion tiedostoja."_s},
        {{u"smoke"_s}, {}, u"Avaa ikkunan, kertoo mitä löysi ja lopettaa."_s, true},
    };
    return texts;
}

const QString Hint = u" Valinnat näkee komennolla kiepura --help."_s;

// One-letter names get one dash: "h" gives "-h" and "data" gives "--data".
QString dashed(const QString& name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

QString helpText()
{
    QString text = u"Käyttö: kiepura [valinnat]\n"
                   u"Kiepura 2001: suomenkielinen sanapeli onnenpyörällä kolmelle pelaajalle.\n\nValinnat:\n"_s;
    for (const OptionText& o : optionTexts()) {
        if (o.hidden)
            continue;
        QStringList names;
        for (const QString& name : o.names)
            names.append(dashed(name));
        QString left = names.join(u", "_s);
        if (!o.valueName.isEmpty())
            left += u" <%1>"_s.arg(o.valueName);
        // A width of -18 left-justifies and pads, so "-h, --help" is followed by spaces up to 18
        // characters and the descriptions line up.
        text += u"  %1  %2\n"_s.arg(left, -18).arg(o.description);
    }
    // The environment line is padded to the same width, so it aligns with the options.
    return text + u"\nYmpäristö:\n  %1  Pelin tiedostojen kansio, kun --data puuttuu.\n"_s.arg(u"KIEPURA_DATA"_s, -18);
}

// The unknown option as it was typed, without a value given with "=".
QString typed(const QString& name, const QStringList& arguments)
{
    // Takes the part before "=", so "--foo=1" is compared as "--foo". The option is returned as
    // typed, so "-foo" keeps its single dash.
    for (const QString& argument : arguments) {
        const QString option = argument.section(u'=', 0, 0);
        if (option == u"-"_s + name || option == u"--"_s + name)
            return option;
    }
    return dashed(name);
}

QString errorText(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Without unknown options, a failed parse can only be a missing value, and only --data takes
    // one.
    if (!parser.unknownOptionNames().isEmpty())
        return u"kiepura: tuntematon valinta \"%1\"."_s.arg(typed(parser.unknownOptionNames().first(), arguments)) + Hint;
    return u"kiepura: valinnan --data perästä puuttuu kansio."_s + Hint;
}

} // namespace

StartOptions parseStartOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const OptionText& o : optionTexts()) {
        QCommandLineOption option(o.names, o.description, o.valueName);
        if (o.hidden)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    StartOptions start;
    // Parse errors come before positional arguments; when both are given, help wins over version.
    if (!parser.parse(arguments)) {
        start.action = StartOptions::Action::Error;
        start.text = errorText(parser, arguments);
    } else if (!parser.positionalArguments().isEmpty()) {
        start.action = StartOptions::Action::Error;
        start.text = u"kiepura: ylimääräinen argumentti \"%1\"."_s.arg(parser.positionalArguments().first()) + Hint;
    } else if (parser.isSet(u"help"_s)) {
        start.action = StartOptions::Action::Help;
        start.text = helpText();
    } else if (parser.isSet(u"version"_s)) {
        start.action = StartOptions::Action::Version;
        start.text = u"Kiepura 2001, versio %1\n"_s.arg(QStringLiteral(KIEPURA_VERSION));
    } else {
        // This is empty when --data was not given.
        start.dataFolder = parser.value(u"data"_s);
        start.smoke = parser.isSet(u"smoke"_s);
    }
    return start;
}

} // namespace kp
