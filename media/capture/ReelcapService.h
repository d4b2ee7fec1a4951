#pragma once

#include "engine/math/Vector.h"
#include "media/capture/CameraList.h"
#include "media/capture/ICaptureServices.h"

namespace Vantel {
class AudioListener;
}

namespace Pelmar::Common {

/// Records its cameras, with sound if it is set to, into an MP4 file in the persistent data. A recording begins only
/// where there is room for the longest one.
///
/// A stop before the least length cancels: the caller is told at once, but the recorder runs on until a second after
/// its start, and meanwhile starts and stops are ignored. A new recording may begin while the last is still being
/// written.
template <class Copy>
class ReelcapService : public Service<Copy>, public IVideoService<Copy> {
public:
    enum class AudioSetting { None, Microphone, AudioListener };
    using typename IVideoService<Copy>::OnResult;

    /// In seconds.
    static constexpr float RequiredCancellationTime = 1.0f;

    static void Describe(Vantel::Type<ReelcapService>& type);

    /// `current`, scaled to the width or else to the height of `goal`.
    static Vantel::Vec2 SetRelativeAspectRatio(Vantel::Vec2 current, Vantel::Vec2 goal, bool setToGoalWidth);

    float MaxRecordLength() const override { return _maxRecordLength; }
    bool IsRecording() const override { return static_cast<bool>(_videoRecording); }
    Vantel::Shared<IVideoResult> Result() const override { return _result; }

    void AddCamera(Vantel::Handle<Vantel::Camera> camera) override { _cameras.Add(camera); }
    void RemoveCamera(Vantel::Handle<Vantel::Camera> camera) override { _cameras.Remove(camera); }

    void StartRecord(OnResult onResult, std::function<void(float)> onTimeProgress) override;
    void StopRecord() override;

protected:
    void Setup() override;
    void Cleanup() override;

private:
    /// One recording, which its routine owns: however that ends, the recorder and the microphone are released.
    struct Take;

    Vantel::Routine Recording(OnResult onResult, std::function<void(float)> onTimeProgress);
    Vantel::Routine StartingSound(Vantel::Handle<Take> take);
    void SafeDispose();
    bool HasRoomForLongestRecording(bool sound) const;

    Vantel::Shared<IVideoResult> _result;
    Vantel::Handle<Vantel::AudioListener> _audioListener;
    CameraList::Cameras _recordingCameras;
    AudioSetting _audioSetting = AudioSetting::None;
    bool _useFullResolution = false;
    std::uint32_t _maxWidth = 720;
    std::uint32_t _maxHeight = 1280;
    float _minRecordLength = 1;
    float _maxRecordLength = 15;
    int _bitRate = 2'621'440;
    int _fps = 30;
    int _keyInterval = 3;

    CameraList _cameras;
    Vantel::Handle<Take> _videoRecording; ///< While its recorder runs.
    Vantel::Handle<Take> _cancelVideo;    ///< Until its file is written.
    Vantel::Vec2 _videoResolution;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

class ReelcapService final : public Common::ReelcapService<HostCopy> {};

} // namespace Pelmar::Services
