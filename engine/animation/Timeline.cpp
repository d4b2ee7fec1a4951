/*
 * Reads a staged scene into clips and sounds that each have a start and an end on one common time
 * axis. The timeline's own tracks and events become a clip like the others, so whatever plays it
 * needs no special case for them. Roots and audio sources stay as unresolved data here, and are
 * looked up by each director that uses the timeline.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

#include "engine/animation/Authoring.h"
#include "engine/reflect/Type.h"

namespace Vantel {
namespace {

template <class T>
Shared<T> RequireClip(const Data& entry, ReadContext& context) {
    const auto clip = ReadAs<Shared<T>>(entry.At("clip"), context);
    if (!clip) entry.Fail("expected a clip");
    return clip;
}

float ReadEnd(const Data& entry, float start, float length) {
    // The length passed in is already divided by the speed: a clip of 3 seconds at speed 2, placed
    // at 1, ends at 1 + 1.5 = 2.5.
    const float end = ReadAmount(entry, "until", start + length);
    if (end < start) entry.Fail("'until' lies before 'at'");
    return end;
}

Timeline::PlacedClip ReadClip(const Data& entry, ReadContext& context) {
    AllowOnly(entry, {"at", "until", "speed", "clip", "root"});
    const auto clip = RequireClip<AnimationClip>(entry, context);
    const float start = ReadAmount(entry, "at", 0);
    const float speed = ReadAmount(entry, "speed", 1);
    if (speed == 0) entry.Fail("'speed' must lie above 0");
    return {start, ReadEnd(entry, start, clip->Length() / speed), speed, clip, MemberOrNull(entry, "root")};
}

Timeline::PlacedSound ReadSound(const Data& entry, ReadContext& context) {
    AllowOnly(entry, {"at", "until", "clip", "source"});
    const auto clip = RequireClip<AudioClip>(entry, context);
    const float start = ReadAmount(entry, "at", 0);
    return {start, ReadEnd(entry, start, clip->Length()), clip, entry.At("source")};
}

} // namespace

void Timeline::Load(AssetContent content, ReadContext& context) {
    const Data& fields = content.fields;
    AllowOnly(fields, {"length", "tracks", "events", "ease", "clips", "sounds"});
    const auto own = AnimationClip::Within(fields, Name());
    _clips.push_back({.end = own->Length(), .clip = own});
    for (const Data& entry : MemberOrNull(fields, "clips").Items()) _clips.push_back(ReadClip(entry, context));
    for (const Data& entry : MemberOrNull(fields, "sounds").Items()) _sounds.push_back(ReadSound(entry, context));
    // The director poses clips in this order, and later ones overwrite earlier ones. The sort must
    // be stable so that clips with equal starts keep their written order, with the timeline's own
    // clip ahead of them.
    std::stable_sort(_clips.begin(), _clips.end(), [](const auto& a, const auto& b) { return a.start < b.start; });

    for (const PlacedClip& clip : _clips) _length = std::max(_length, clip.end);
    for (const PlacedSound& sound : _sounds) _length = std::max(_length, sound.end);
    // An authored length replaces the computed one even if it is shorter.
    _length = ReadAmount(fields, "length", _length);
}

VANTEL_TYPE(Timeline);

} // namespace Vantel
