/*
 * Turns authored data into a Recipe, or fails at the member that is wrong. The settings of the
 * whole sound are read before its parts, because a lone note may take its hold from the sound's
 * length and loop. Within a part the tone comes before the notes, since the envelope also helps to
 * decide that hold. Numbers and sweeps that are not given keep the defaults of the structs in
 * Recipe.h.
 */
#include "tools/packer/sound/RecipeReader.h"

#include <fmt/core.h>

#include "engine/animation/AuthoredKey.h"
#include "engine/animation/Authoring.h"
#include "engine/reflect/Codec.h"
#include "tools/packer/sound/Notation.h"
#include "tools/packer/sound/Speech.h"

namespace Vantel::Sound {
namespace {

// The limit in seconds for a sound's length, the times of an envelope and the end of a tune.
constexpr double Longest = 600;
// Keeps steps, lengths and echo times above zero.
constexpr double Shortest = 0.005;

// Leaves `number` as it is when the key is missing, so the caller's value serves as the default.
void ReadNumber(const Data& map, std::string_view key, double& number, double least, double most) {
    const Data* member = map.Find(key);
    if (!member) return;
    number = member->AsReal();
    // Put as a negation so that NaN, which fails every comparison, is refused too.
    if (!(number >= least && number <= most))
        member->Fail(fmt::format("'{}' must lie between {} and {}", key, least, most));
}

template <class T>
T ReadOr(const Data& map, std::string_view key, T fallback) {
    const Data* member = map.Find(key);
    return member ? ReadAs<T>(*member) : fallback;
}

double ReadPlain(const Data& data) {
    return data.AsReal();
}

// `read` gives the unit of the values: plain numbers for gain, hertz or note names for pitch and
// filters.
void ReadSweep(const Data& map, std::string_view key, Sweep& sweep, double (*read)(const Data&)) {
    const Data* member = map.Find(key);
    if (!member) return;
    // Gain and pan begin with a default point, which must not stay among the authored ones.
    sweep.points.clear();
    for (const AuthoredKey& point : ReadKeys(*member, Ease::Linear)) {
        // A Sweep keeps only times and values, so an ease would be lost. How to blend is chosen by
        // whoever evaluates it.
        if (point.ease != Ease::Linear) member->Fail("a sweep takes no ease");
        sweep.points.emplace_back(point.time, read(point.value));
    }
}

// `deepest` is in the unit of the caller: cents for vibrato, a share of the gain for tremolo.
Wobble ReadWobble(const Data& data, double deepest) {
    AllowOnly(data, {"rate", "depth"});
    Wobble wobble;
    ReadNumber(data, "rate", wobble.rate, 0, 200);
    ReadNumber(data, "depth", wobble.depth, 0, deepest);
    return wobble;
}

void ReadTone(const Data& data, Part& part) {
    part.wave = ReadOr(data, "wave", Wave::Sine);
    ReadNumber(data, "attack", part.envelope.attack, 0, Longest);
    ReadNumber(data, "decay", part.envelope.decay, 0, Longest);
    // Has to come before `sustain` is read, so that it only changes the default. A decay of 0.2
    // alone falls to silence, but with a sustain of 0.5 it falls to half.
    if (part.envelope.decay > 0) part.envelope.sustain = 0;
    ReadNumber(data, "sustain", part.envelope.sustain, 0, 1);
    ReadNumber(data, "release", part.envelope.release, 0, Longest);
    ReadSweep(data, "gain", part.gain, ReadPlain);
    ReadSweep(data, "pan", part.pan, ReadPlain);
    ReadNumber(data, "detune", part.detune, 0, 1200);
    ReadSweep(data, "lowPass", part.lowPass, ReadFrequency);
    ReadSweep(data, "highPass", part.highPass, ReadFrequency);
    ReadSweep(data, "bandPass", part.bandPass, ReadFrequency);
    ReadNumber(data, "resonance", part.resonance, 0.1, 40);
    part.vibrato = ReadWobble(MemberOrNull(data, "vibrato"), 1200);
    part.tremolo = ReadWobble(MemberOrNull(data, "tremolo"), 1);

    const Data& fm = MemberOrNull(data, "fm");
    AllowOnly(fm, {"ratio", "depth"});
    ReadNumber(fm, "ratio", part.fmRatio, 0, 64);
    ReadSweep(fm, "depth", part.fmDepth, ReadPlain);
}

// ReadMelody moves `time` on, so each round begins where the last one ended. Four notes of one
// step at 0.25 seconds, starting at 1, put the rounds at 1, 2, 3 and so on.
void ReadTune(const Data& data, double time, Part& part) {
    double step = 0.25;
    double repeat = 1;
    ReadNumber(data, "step", step, Shortest, Longest);
    ReadNumber(data, "repeat", repeat, 1, 1000);
    for (int round = 0; round < repeat; ++round) {
        for (Note& note : ReadMelody(data.At("notes"), step, time)) part.notes.push_back(std::move(note));
        // Checked after each round, so that a large repeat fails early instead of piling up notes.
        if (time > Longest) data.Fail("the notes go on for too long");
    }
}

/// Without a hold of its own it lasts for its words, until it has decayed, or to the end of the sound.
void ReadLoneNote(const Data& data, double start, const Recipe& recipe, Part& part) {
    // The 440 Hz stay when no pitch is given.
    Note& note = part.notes.emplace_back(Note{.start = start, .pitch = {{{0, 440}}}});
    ReadSweep(data, "pitch", note.pitch, ReadFrequency);
    if (const Data* text = data.Find("say")) {
        part.recording = Speak(text->AsText(), ReadOr<std::string>(data, "voice", "en-gb"), ReadOr(data, "pace", 155));
        // The hold is the length of the speech: 22050 samples give half a second.
        note.hold = static_cast<double>(part.recording.size()) / SampleRate;
    } else if (data.Find("hold")) {
        // ReadPart fills in the hold once the notes are there.
        return;
    } else if (part.envelope.sustain == 0) {
        // With no level to sustain, the note is over when its decay ends.
        note.hold = part.envelope.attack + part.envelope.decay;
    } else if (recipe.length) {
        part.drone = recipe.loop;
        // A drone fills the whole loop. Any other note stops early enough for its release to end
        // with the sound: a length of 2, a start of 0.5 and a release of 0.3 leave a hold of 1.2.
        note.hold = *recipe.length - (part.drone ? 0 : start + part.envelope.release);
        if (note.hold <= 0) data.Fail("the sound is too short for this part");
    } else {
        data.Fail("this part needs a 'hold' or a 'decay', or the sound a 'length'");
    }
}

Part ReadPart(const Data& data, const Recipe& recipe) {
    AllowOnly(data, {"wave",   "pitch", "notes",   "step",    "repeat",  "say",      "voice",    "pace",
                     "at",     "hold",  "attack",  "decay",   "sustain", "release",  "gain",     "pan",
                     "detune", "fm",    "vibrato", "tremolo", "lowPass", "highPass", "bandPass", "resonance"});
    Part part;
    ReadTone(data, part);
    double start = 0;
    ReadNumber(data, "at", start, 0, Longest);
    if (data.Find("notes")) {
        ReadTune(data, start, part);
    } else {
        ReadLoneNote(data, start, recipe, part);
    }
    // Comes last, so a given hold replaces the one worked out above, for every note of a tune as
    // well as for a lone one.
    for (Note& note : part.notes) ReadNumber(data, "hold", note.hold, 0, Longest);
    return part;
}

void ReadEffects(const Data& data, Recipe& recipe) {
    if (const Data* given = data.Find("echo")) {
        AllowOnly(*given, {"time", "feedback", "mix"});
        // The member's presence alone turns the effect on; what it leaves out keeps its default.
        Echo& echo = recipe.echo.emplace();
        ReadNumber(*given, "time", echo.time, Shortest, 4);
        ReadNumber(*given, "feedback", echo.feedback, 0, 0.9);
        ReadNumber(*given, "mix", echo.mix, 0, 4);
    }
    if (const Data* given = data.Find("reverb")) {
        AllowOnly(*given, {"time", "mix"});
        Reverb& reverb = recipe.reverb.emplace();
        ReadNumber(*given, "time", reverb.time, 0.1, 30);
        ReadNumber(*given, "mix", reverb.mix, 0, 4);
    }
}

} // namespace

Recipe ReadRecipe(const Data& data) {
    AllowOnly(data, {"length", "loop", "stereo", "peak", "parts", "echo", "reverb"});
    Recipe recipe{.loop = ReadOr(data, "loop", false), .stereo = ReadOr(data, "stereo", false)};
    // The test is needed because `emplace` would otherwise give a length of zero to a sound that
    // has none.
    if (data.Find("length")) ReadNumber(data, "length", recipe.length.emplace(), Shortest, Longest);
    if (recipe.loop && !recipe.length) data.Fail("a loop needs a 'length'");
    ReadNumber(data, "peak", recipe.peak, 0, 1);
    for (const Data& part : data.At("parts").Items()) recipe.parts.push_back(ReadPart(part, recipe));
    ReadEffects(data, recipe);
    return recipe;
}

} // namespace Vantel::Sound
