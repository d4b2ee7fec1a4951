#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Image.h"

namespace Vantel {
class AudioClip;
}

namespace Pelmar {

namespace Services {
class AudioService;
}

/// Plays a cinemagraph: a looping flipbook with its sound. It stays black and silent until every picture and clip has
/// loaded, and for good if one fails or there is none of either.
class CinematicPreviewController final : public Vantel::Component {
public:
    /// In seconds.
    static constexpr float FadeDuration = 0.5f;
    static constexpr float ImageTime = 1.0f / 24;

    static void Describe(Vantel::Type<CinematicPreviewController>& type);

    /// Both take bundle paths. The first clip loops, and the others play once.
    void LoadVideo(const std::vector<std::string>& images, const std::vector<std::string>& audioClips);
    /// Calls off what is still loading.
    void UnloadAssets();
    Vantel::Routine FadeIn();

private:
    void OnStep() override;
    template <class T>
    void LoadInto(std::vector<Vantel::Shared<T>>& assets, const std::vector<std::string>& paths);
    Vantel::Routine PlayingOnceLoaded();
    void StopLoading();

    Vantel::Handle<Vantel::Image> _videoImage;
    Vantel::Handle<Services::AudioService> _audioService;
    std::vector<Vantel::Shared<Vantel::Sprite>> _videoSequence;
    std::vector<Vantel::Shared<Vantel::AudioClip>> _audioClips;
    // These run on services, since the screen is loaded while its own object is inactive.
    std::vector<Vantel::RoutineHandle> _loads;
    Vantel::RoutineHandle _waiting;
    Vantel::RoutineHandle _fading;
    bool _isLoaded = false;
    float _time = 0;
    std::size_t _index = 0; ///< Of the next picture.
};

} // namespace Pelmar
