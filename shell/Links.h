#pragma once
#include <QString>
#include <array>

namespace kp {

// Where "&Kuurasoft internet...", the about dialog's logo and its two credit lines lead: pages
// that come with the game, in the folder "sivut" of its data folder, so they open on any
// computer, online or not.
struct Credit {
    const char16_t* line; // as the about dialog shows it
    const char16_t* page;
};

inline QString rulesFile()
{
    return QStringLiteral("säännöt.txt");
}

inline QString makerPage()
{
    return QStringLiteral("sivut/kuurasoft.html");
}

inline constexpr std::array<Credit, 2> Credits{{
    {u"- Pulma-Pekka", u"sivut/pulma-pekka.html"},
    {u"- Vihje-Vilma", u"sivut/vihje-vilma.html"},
}};

} // namespace kp
