/*
 * Turns authored maps into tracks of keys and a list of calls in order of time. `Load` accepts no
 * keys but a clip's own, while `Within` ignores others. Both end in `Read`, which appends and so
 * is meant to run once on a fresh clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/Authoring.h"
#include "engine/reflect/Type.h"

namespace Vantel {

void AnimationClip::Load(AssetContent content, ReadContext&) {
    AllowOnly(content.fields, {"tracks", "events", "length", "loop", "ease"});
    Read(content.fields);
}

Shared<AnimationClip> AnimationClip::Within(const Data& map, std::string name) {
    const auto clip = MakeShared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->Read(map);
    return clip;
}

void AnimationClip::Read(const Data& map) {
    const Data* ease = map.Find("ease");
    for (const auto& [address, keys] : MemberOrNull(map, "tracks").Members()) {
        _tracks.push_back({address, ReadKeys(keys, ease ? ReadEase(*ease) : Ease::Linear)});
        // `ReadKeys` returns at least one key and in rising order, so the last is the latest.
        _length = std::max(_length, _tracks.back().keys.back().time);
    }
    _length = ReadAmount(map, "length", _length);

    for (Data binding : MemberOrNull(map, "events").Items()) {
        const float time = ReadAmount(binding, "at", 0);
        // With keys up to 2, an event at 3 stretches the clip to 3, unless a length was authored.
        if (time > _length && map.Find("length")) binding.Fail("this event comes after the end");
        _length = std::max(_length, time);
        binding.Take("at");
        _calls.push_back({time, std::move(binding)});
    }
    // Stable, so that calls at the same time keep their authored order.
    std::stable_sort(_calls.begin(), _calls.end(), [](const auto& a, const auto& b) { return a.time < b.time; });

    const Data* loop = map.Find("loop");
    _loops = loop && loop->AsBool();
    if (_loops && _length == 0) loop->Fail("a loop needs a length");
}

VANTEL_TYPE(AnimationClip);

} // namespace Vantel
