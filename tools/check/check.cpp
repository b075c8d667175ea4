// kiepura-check <datafolder>: checks the topic list, the topic files, the bonus file and the rules
// text. Prints "file:line: message" for every problem, then for every warning (unknown words,
// near-duplicate answers and near-twins, template frames, bonus puzzles that give themselves
// away), and a summary; exits 1 on problems (warnings alone leave it 0), 2 on
// misuse. Without Voikko it says once on stderr that spelling goes unchecked.
#include "FolderCheck.h"
#include "VoikkoSpeller.h"
#include "ToolHelp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {
constexpr char Usage[] = "Käyttö: kiepura-check <datakansio>\n";
}

int main(int argc, char* argv[])
{
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(Usage);
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << QString::fromUtf8(Usage);
        return 2;
    }
    if (!QFileInfo(args[1]).isDir()) {
        err << u"Kansiota \"%1\" ei ole.\n"_s.arg(args[1]);
        return 2;
    }
    const kp::check::VoikkoOpening voikko = kp::check::openVoikko();
    if (!voikko.speller)
        err << u"Oikeinkirjoitusta ei tarkisteta: %1.\n"_s.arg(voikko.why);
    const kp::check::CheckReport report = kp::check::checkDataFolder(args[1], voikko.speller.get(), voikko.morphology.get());
    for (const auto* findings : {&report.problems, &report.warnings}) {
        for (const kp::check::Problem& finding : *findings)
            out << kp::check::formatProblem(finding) << '\n';
    }
    out << kp::check::formatSummary(report) << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok) {
        err << u"Vakiotulosteeseen ei voi kirjoittaa.\n"_s;
        return 1;
    }
    return report.problems.isEmpty() ? 0 : 1;
}
