#pragma once

#include "core/records/SerializableDictionary.h"
#include "media/twins/AnimationListener.h"

namespace Vantel {
class AudioClip;
}

namespace Pelmar::Venturis {

/// Stands on a model inside an `ARObject`. It passes that object's state on to the animators that were on and below its
/// own object at its creation, and plays sounds at points of their clips. Their graphs must clear the tapped parameter.
class ARContent final : public Vantel::Component {
public:
    struct AudioClipTrigger {
        static void Describe(Vantel::Type<AudioClipTrigger>& type);

        AnimationListener::AnimationState State = AnimationListener::AnimationState::Started;
        float Time = 0; ///< For `Playing`: seconds into the clip.
        Vantel::Shared<Vantel::AudioClip> Audio;
        bool Played = false;
    };

    struct AudioClipSetting {
        static void Describe(Vantel::Type<AudioClipSetting>& type);

        std::vector<AudioClipTrigger> Triggers;
    };

    using AnimationToAudio = SerializableDictionary<Vantel::Shared<Vantel::AnimationClip>, AudioClipSetting>;

    static void Describe(Vantel::Type<ARContent>& type);

    bool Placed() const { return _placed; }
    void SetPlaced(bool placed);
    bool Active() const { return _active; }
    void SetActive(bool active);
    void SetBoolean(const std::string& parameterName, bool parameterValue);

    /// Stops every sound of the module, and sets the tapped parameter.
    void Interact();

    void OnAnimationState(const Vantel::Shared<Vantel::AnimationClip>& animationClip,
                          AnimationListener::AnimationState animationState, float animationTime);

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::string _placedParameter = "Placed";
    std::string _tappedParameter = "Tapped";
    std::string _activeParameter = "Active";
    AnimationToAudio _audioMap;
    std::vector<Vantel::Handle<AnimationListener>> _animationListeners;
    std::vector<Vantel::Handle<Vantel::Animator>> _animators;
    bool _placed = false;
    bool _active = false;
};

} // namespace Pelmar::Venturis
