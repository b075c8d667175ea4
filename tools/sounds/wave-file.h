// Finishing a synthesised buffer and storing it as a 16-bit mono RIFF WAVE file.
#pragma once

#include "synth.h"

#include <filesystem>

namespace sounds {

// Linear fades at both ends so that no cue starts or stops with a click.
void fadeEdges(Buffer& buffer, double fadeInSeconds, double fadeOutSeconds);
// Scales the buffer so that its loudest sample sits at peakDb below full scale.
void normalise(Buffer& buffer, double peakDb);
// Writes kRate Hz, 16-bit signed PCM, mono; returns false if the file cannot be written.
bool writeWave(const std::filesystem::path& path, const Buffer& buffer);

} // namespace sounds
