#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Vantel {

class AudioSource;
class RenderTexture;
class Texture;
class VideoReader;

/// Plays an MP4 file into a render texture, by the unscaled clock. Pictures are decoded only for the frames that are
/// drawn. Disabling it stops it.
class VideoPlayer final : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    /// Once the file is open, just before it plays.
    Event<> OnPrepared;
    /// At the end, unless it loops; and when the file cannot be played, which is logged.
    Event<> OnEnded;

    /// A URL, an absolute path, or a path among the streaming assets.
    void SetUrl(std::string url) { _url = std::move(url); }
    const Shared<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(Shared<RenderTexture> target) { _target = std::move(target); }

    /// Fetches the file and plays it from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return _reader && !_paused; }
    void SetPaused(bool paused);

    /// All three are zero until it is prepared.
    Vec2 Size() const;
    float Length() const;
    float Time() const { return static_cast<float>(_time); }
    void SetTime(float seconds);

private:
    void OnLateStep() override;
    void OnDisable() override { Stop(); }

    Routine Preparing();
    void ShowPicture();

    std::string _url;
    bool _loop = false;
    Shared<RenderTexture> _target;

    RoutineHandle _preparing;
    Shared<VideoReader> _reader;
    Shared<Texture> _picture;
    Handle<AudioSource> _sound;
    double _time = 0;
    bool _paused = false;
};

} // namespace Vantel
