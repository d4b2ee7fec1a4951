/*
 * Keeps named clips bound to one object and moves the chosen one along. Play picks a clip, notes
 * where its fields stand and clears the clock. Advance then steps the clock, poses the clip and
 * makes the calls passed since the step before.
 */
#include "engine/animation/ClipPlayer.h"

#include <fmt/core.h>

#include "engine/animation/BoundClip.h"
#include "engine/reflect/Type.h"

namespace Vantel {

template <>
struct Codec<ClipPlayer::Library> {
    // Names and clips are filled side by side, so that one index serves both.
    static void Read(const Data& data, ClipPlayer::Library& library, ReadContext& context) {
        library = {};
        for (const auto& [name, clip] : data.Members()) {
            if (clip.IsNull()) clip.Fail("expected a clip");
            library.names.push_back(name);
            library.clips.emplace_back(ReadAs<Shared<AnimationClip>>(clip, context), context);
        }
    }
};

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clips", &ClipPlayer::_library);
    type.Field("playOnEnable", &ClipPlayer::_playOnEnable);
    type.Operation("Play", &ClipPlayer::Play);
    type.Operation("Stop", &ClipPlayer::Stop);
}
VANTEL_TYPE(ClipPlayer);

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Play(const std::string& name) {
    // IndexOf throws before anything has changed, so an unknown name leaves the present clip
    // playing.
    _playing = &_library.clips[IndexOf(name)];
    _playing->BeginFade();
    _loops = _playing->Clip()->Loops();
    _time.reset();
}

void ClipPlayer::PlayOnce(const std::string& name) {
    Play(name);
    _loops = false;
}

void ClipPlayer::Sample(float time, std::string_view name) {
    _library.clips[IndexOf(name)].PoseOnce(time);
}

const Shared<AnimationClip>& ClipPlayer::Clip(std::string_view name) const {
    return _library.clips[IndexOf(name)].Clip();
}

float ClipPlayer::Length(std::string_view name) const {
    return Clip(name)->Length();
}

void ClipPlayer::Check() const {
    // An empty name asks for the first clip, so a player without clips fails here too.
    IndexOf(_playOnEnable);
}

void ClipPlayer::CheckCall(std::string_view operation, const Data& arguments) const {
    if (operation == "Play" && !arguments.Items().empty()) IndexOf(arguments.Items().front().AsText());
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (!_playOnEnable.empty()) Play(_playOnEnable);
}

void ClipPlayer::Advance(float seconds) {
    if (!_playing) return;
    BoundClip& clip = *_playing;
    // The first step after Play stands at 0 whatever `seconds` is. The -1 before it lets the calls
    // at 0 be made.
    const double before = _time.value_or(-1);
    double time = _time ? *_time + seconds : 0;
    _time = time;
    if (_loops) {
        clip.Pose(time);
    } else {
        time = std::min<double>(time, clip.Clip()->Length());
        // Stopping comes before the calls, so that a call which plays another clip is not undone.
        // `clip` still refers to the one that ends.
        if (time == clip.Clip()->Length()) Stop();
        clip.PoseOnce(static_cast<float>(time));
    }
    clip.MakeCalls(before, time);
}

std::size_t ClipPlayer::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _library.names.size(); ++i) {
        if (name.empty() || _library.names[i] == name) return i;
    }
    throw std::invalid_argument{fmt::format("The clip player of [{}] has no clip [{}]", Name(), name)};
}

} // namespace Vantel
