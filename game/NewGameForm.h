#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kp {

// The new-game dialog `Form3` as plain data. The dialog keeps its choices between games.
struct NewGameForm {
    struct PlayerPanel {
        QString name;          // Edit1..Edit3, at most 10 characters
        bool computer = false; // "Tietokone" selected, else "Ihminen"
        int level = 1;         // RadioGroup1..3: 0 "Huono", 1 "Hyvä", 2 "Huippu"; -1 = no selection
        bool levelEnabled = false;
    };
    enum class Focus { None, Ok };

    int RadioGroup4 = 0;       // 0 "1 Peli", 1 "1 Tehtävä"
    bool Panel5Visible = true; // the puzzle count
    bool Panel4Visible = false; // the topic list
    QString SpinEdit1 = QStringLiteral("4");
    QStringList ComboBox1;     // "- Satunnainen -" and the topics
    int ComboBox1Index = 0;
    std::array<PlayerPanel, 3> players{{{QStringLiteral("Pelaaja"), false, 1, false},
                                        {QStringLiteral("CPU 1"), true, 1, true},
                                        {QStringLiteral("CPU 2"), true, 1, true}}};
    Focus focus = Focus::None;
    // The players and the count of the last game that was started (at start, those the store
    // remembered): what is kept at close. A dialog that was cancelled keeps its text for this run
    // only.
    std::array<PlayerPanel, 3> startedPlayers = players;
    QString startedCount = SpinEdit1;

    static constexpr int NameLength = 10;
    static QString randomTopic() { return QStringLiteral("- Satunnainen -"); }
};

} // namespace kp
