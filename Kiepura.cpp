// Kiepura 2001: a Finnish word-puzzle game with a prize wheel, for three players.
#include "game/GameWindows.h"
#include "shell/DataFolder.h"
#include "view/Pictures.h"
#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kiepura 2001"));
    QApplication::setOrganizationName(QStringLiteral("Kuurasoft"));
    if (kp::enterDataFolder().isEmpty())
        std::fprintf(stderr, "Pelin tiedostoja (Aiheet.txt) ei löydy ohjelman vierestä.\n");
    kp::Pictures::instance().useCacheOfThisProgram();
    kp::GameWindows windows;
    windows.form1().show();
    return QApplication::exec();
}
