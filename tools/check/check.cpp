// kiepura-check <datafolder>: checks the topic list, the topic files and the bonus file.
// Prints "file:line: message" for every problem and a summary; exits 1 on problems, 2 on misuse.
#include "FolderCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << u"Käyttö: kiepura-check <datakansio>\n"_s;
        return 2;
    }
    if (!QFileInfo(args[1]).isDir()) {
        err << u"Kansiota \"%1\" ei ole.\n"_s.arg(args[1]);
        return 2;
    }
    const kp::check::CheckReport report = kp::check::checkDataFolder(args[1]);
    for (const kp::check::Problem& problem : report.problems)
        out << kp::check::formatProblem(problem) << '\n';
    out << kp::check::formatSummary(report) << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok) {
        err << u"Vakiotulosteeseen ei voi kirjoittaa.\n"_s;
        return 1;
    }
    return report.problems.isEmpty() ? 0 : 1;
}
