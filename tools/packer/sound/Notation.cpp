/*
 * Reads notes from text. A word of a melody is a note, a chord joined by + or a rest written as -,
 * with an optional length in steps after a colon.
 */
#include "tools/packer/sound/Notation.h"

#include <cmath>
#include <sstream>

#include "engine/animation/Authoring.h"
#include "engine/runtime/Strings.h"

namespace Vantel::Sound {
namespace {

double Frequency(const std::string& name, const Data& place) {
    if (const std::optional<float> hertz = ParseNumber(name); hertz > 0) return *hertz;

    constexpr std::string_view Scale = "C.D.EF.G.A.B";
    const int accidental = name.size() != 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const bool wellFormed = name.size() == (accidental == 0 ? 2 : 3) && name[0] >= 'A' && name[0] <= 'G' &&
                            name.back() >= '0' && name.back() <= '9';
    if (!wellFormed) place.Fail("'" + name + "' is neither a note nor a frequency");
    // The dots in Scale keep room for the sharps, so a letter's index is its semitones above C,
    // and A is 9. C#5 is 0 + 1 - 9 + 12 = 4 above A4, or 554.4 Hz.
    const int aboveA4 = static_cast<int>(Scale.find(name[0])) + accidental - 9 + (name.back() - '4') * 12;
    return 440 * std::exp2(aboveA4 / 12.0);
}

} // namespace

double ReadFrequency(const Data& data) {
    return Frequency(data.IsText() ? data.AsText() : data.ToJson(), data);
}

// Starts at the given time and leaves it at the melody's end, so that another can follow on. From
// 0 with a step of 0.25, C4+E4:2 and then a rest give two notes at 0 that hold for 0.5, and a time
// of 0.75.
std::vector<Note> ReadMelody(const Data& data, double step, double& time) {
    std::vector<Note> notes;
    std::istringstream words{data.AsText()};
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const float steps = colon == word.npos ? 1 : ParseNumber(word.substr(colon + 1)).value_or(0);
        if (steps <= 0) data.Fail("'" + word + "' has no length");
        if (const std::string chord = word.substr(0, colon); chord != "-") {
            for (const std::string& name : Strings::Split(chord, '+')) {
                notes.push_back({time, steps * step, {{{0, Frequency(name, data)}}}});
            }
        }
        time += steps * step;
    }
    return notes;
}

} // namespace Vantel::Sound
