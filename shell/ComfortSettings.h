#pragma once
#include <QString>

namespace kp {

// The two settings for a family's comfort, kept in the same store as the others (the store's
// table of keys reads and writes them with the rest): the window's size and the unhurried pace.
// The size is also read here on its own, before the window system is opened.
struct ComfortSettings {
    int size = 0;           // "Koko": 0 fits the window to the screen, else a percentage in steps of 25
    bool unhurried = false; // "Kiireetön peli": a human's begun move has no time limit

    // Up to ten times the window: room for the largest screens there are, and no more, so that a
    // mistyped value in the settings file cannot ask for a window no screen can show.
    static constexpr int LargestSize = 1000;
    static bool validSize(int size) { return size == 0 || (size >= 100 && size <= LargestSize && size % 25 == 0); }
};

// Missing or unreadable values give the defaults; value names are matched without regard to case.
ComfortSettings readComfort(const QString& file);

// Where the settings and the ranking are kept: the user's configuration folder. QtCore alone
// finds it, so the program reads its window size before the window system is opened.
QString settingsFilePath();

} // namespace kp
