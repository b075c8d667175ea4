// The eight sound cues of the game, each synthesised from scratch into an unscaled buffer.
#pragma once

#include "synth.h"

namespace sounds {

Buffer startJingle();       // the program has started
Buffer rightFanfare();      // a right answer, a solved puzzle
Buffer wrongBuzzer();       // a letter that does not occur, a wrong answer
Buffer lostTrombone();      // the wheel stopped on OHI or ROSVO, the move time ran out

Buffer wheelSpin();         // a full spin that slows down and stops
Buffer fastWheelSpin();     // the quick spin of a fast computer player
Buffer applause();          // the audience cheers a letter that occurs
Buffer shortApplause();     // the same, briefly, for a fast computer player

} // namespace sounds
