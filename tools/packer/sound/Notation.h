#pragma once

#include "engine/reflect/Data.h"
#include "tools/packer/sound/Recipe.h"

namespace Vantel::Sound {

/// Hertz, from a number or the name of a note: "A4", "F#3", "Bb2".
double ReadFrequency(const Data& data);

/// Reads "C4 E4:2 - C4+E4+G4:0.5": notes, rests and chords, one after another, each lasting one step or as many as
/// follow its colon. They start at `time`, which is moved on to their end.
std::vector<Note> ReadMelody(const Data& data, double step, double& time);

} // namespace Vantel::Sound
