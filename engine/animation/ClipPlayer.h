#pragma once

#include <optional>

#include "engine/animation/Animated.h"

namespace Vantel {

class AnimationClip;
class BoundClip;

/// Plays one clip at a time without a state machine, or shows a clip at whatever time its user chooses. An empty name
/// means the first clip; a name that it does not have throws.
class ClipPlayer final : public Animated {
public:
    static void Describe(Type<ClipPlayer>& type);
    ClipPlayer();
    ~ClipPlayer() override;

    /// From the start, looping if the clip does.
    void Play(const std::string& name);
    /// From the start to the end, whether or not the clip loops.
    void PlayOnce(const std::string& name);
    /// Leaves the fields as they are.
    void Stop() { _playing = nullptr; }
    bool IsPlaying() const { return _playing != nullptr; }

    /// Sets the fields at once to their values at `time`, which stops at the clip's end. Makes none of its calls.
    void Sample(float time, std::string_view name = {});

    const Shared<AnimationClip>& Clip(std::string_view name = {}) const;
    float Length(std::string_view name = {}) const;

    void Check() const override;
    void CheckCall(std::string_view operation, const Data& arguments) const override;

private:
    struct Library {
        std::vector<std::string> names;
        std::vector<BoundClip> clips;
    };
    friend struct Codec<Library>;

    void OnEnable() override;
    void Advance(float seconds) override;
    std::size_t IndexOf(std::string_view name) const;

    Library _library;
    std::string _playOnEnable;
    BoundClip* _playing = nullptr;
    bool _loops = false;
    std::optional<double> _time; ///< None until the first frame of playing.
};

} // namespace Vantel
