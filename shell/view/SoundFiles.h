#pragma once
#include "game/Ports.h"
#include <QString>

namespace kp {

// The wave file of each cue, relative to the data folder.
inline QString soundFile(Cue cue)
{
    static constexpr const char16_t* files[] = {u"start.wav",    u"Pyöräytys.wav", u"Pyöräytys2.wav", u"Taputus.wav",
                                                u"Taputus2.wav", u"Oikein.wav",    u"Väärin.wav",     u"Ohi&Rosvo.wav"};
    return QStringLiteral("aanet/") + QString::fromUtf16(files[static_cast<int>(cue)]);
}

} // namespace kp
