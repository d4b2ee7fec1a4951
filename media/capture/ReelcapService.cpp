/*
 * Records the listed cameras to a file, with one routine for each recording. The routine keeps a
 * `Take` in its own frame and lends it out through handles, which empty when the routine ends.
 * Stopping releases the recorder from outside, and the routine's loop sees that it is gone. The
 * file's path comes later through the recorder's callback, so the routine waits for it before it
 * gives the final answer.
 */
#include "media/capture/ReelcapService.h"

#include <climits>

#include "core/native/NativePermission.h"
#include "core/native/NativeShare.h"
#include "core/twins/Error.h"
#include "core/twins/NativePermission.h"
#include "core/utils/Uuid.h"
#include "engine/assets/Bundles.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Microphone.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/Storage.h"
#include "engine/java/JavaValue.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/video/Recorder.h"
#include "media/twins/Capture.h"

using namespace Vantel;

VANTEL_TYPE(Pelmar::Services::ReelcapService);
VANTEL_TYPE(Pelmar::Venturis::ReelcapService);

namespace Pelmar::Common {
namespace {

/// How long a microphone may take to wake before the listener's sound is recorded instead, in seconds.
constexpr float MicrophoneTimeout = 2;

} // namespace

template <class Copy>
struct ReelcapService<Copy>::Take : Tracked {
    explicit Take(const VideoFormat& format) {
        // A fresh name each time, since the last file may still be being written when the next
        // begins.
        const std::string file = fmt::format("{}/{}.mp4", Storage::PersistentFolder(), Uuid::CreateUuid());
        recorder.emplace(file, format, WhileAlive([this](const std::string& written, const std::string& reason) {
                             if (!reason.empty()) Log::Error("Error attempting to stop recording: {}", reason);
                             path = written;
                             failure = reason;
                         }));
    }
    ~Take() override { Release(); }

    float Elapsed() const { return static_cast<float>(Clock::Now() - start); }

    void EndMicrophone() {
        // The pointer is cleared first, so that the microphone is ended only once however often
        // this is called.
        if (microphone) std::exchange(microphone, nullptr)->End();
    }

    void Release() {
        // A stop releases the take, and its destructor does so again. Only the first call still
        // finds a recorder, so the length stays that of the stop and does not grow while the file
        // is written.
        if (recorder) length = Elapsed();
        recorder.reset();
        // Now, and not once the file is written: by then the next recording may be using these cameras.
        activation.reset();
        EndMicrophone();
    }

    std::optional<Recorder> recorder;
    std::optional<CameraActivation> activation;
    Microphone* microphone = nullptr;
    double start = Clock::Now();
    float length = 0;
    std::optional<std::string> path; ///< Once the file is written; empty text when that failed.
    std::string failure;
};

template <class Copy>
void ReelcapService<Copy>::Describe(Type<ReelcapService>& type) {
    type.Field("_audioListener", &ReelcapService::_audioListener);
    type.Field("_recordingCameras", &ReelcapService::_recordingCameras);
    type.Field("_audioSetting", &ReelcapService::_audioSetting);
    type.Field("_useFullResolution", &ReelcapService::_useFullResolution);
    type.Field("_maxWidth", &ReelcapService::_maxWidth);
    type.Field("_maxHeight", &ReelcapService::_maxHeight);
    type.Field("_minRecordLength", &ReelcapService::_minRecordLength);
    type.Field("_maxRecordLength", &ReelcapService::_maxRecordLength);
    type.Field("_bitRate", &ReelcapService::_bitRate);
    type.Field("_fps", &ReelcapService::_fps);
    type.Field("_keyInterval", &ReelcapService::_keyInterval);
}

template <class Copy>
Vec2 ReelcapService<Copy>::SetRelativeAspectRatio(Vec2 current, Vec2 goal, bool setToGoalWidth) {
    // Only one side of `goal` is used. A screen of 1080 by 2400 taken to a height of 1280 becomes
    // 1280 * 1080 / 2400 = 576 wide.
    return setToGoalWidth ? Vec2{goal.x, current.y * goal.x / current.x} : Vec2{goal.y * current.x / current.y, goal.y};
}

template <class Copy>
void ReelcapService<Copy>::Setup() {
    _videoResolution =
        _useFullResolution ? Screen::Size() : SetRelativeAspectRatio(Screen::Size(), {_maxWidth, _maxHeight}, false);
    _cameras.Assign(_recordingCameras);
}

template <class Copy>
void ReelcapService<Copy>::Cleanup() {
    _cameras.Assign({});
    SafeDispose();
}

template <class Copy>
void ReelcapService<Copy>::StartRecord(OnResult onResult, std::function<void(float)> onTimeProgress) {
    // A normal stop empties `_videoRecording` at once, so a new start is possible while the file
    // is written. A cancelled take blocks it until its routine has ended.
    if (!_videoRecording && !_cancelVideo)
        this->StartRoutine(Recording(std::move(onResult), std::move(onTimeProgress)));
}

template <class Copy>
void ReelcapService<Copy>::StopRecord() {
    if (!_videoRecording || _cancelVideo) return;
    if (_videoRecording->Elapsed() >= _minRecordLength) return SafeDispose();
    // This only marks the take: the routine's loop tells the caller, and releases the recorder
    // when it has run long enough. With a least length of 1, a stop at 0.4 seconds comes here.
    _cancelVideo = _videoRecording;
}

template <class Copy>
void ReelcapService<Copy>::SafeDispose() {
    if (_videoRecording) std::exchange(_videoRecording, {})->Release();
}

template <class Copy>
Routine ReelcapService<Copy>::Recording(OnResult onResult, std::function<void(float)> onTimeProgress) {
    using Outcome = Operation<Copy, Shared<IVideoResult>>;
    const auto respond = [&onResult](const Outcome& outcome) {
        // The callback is emptied before it runs, so only the first outcome is heard. The loop may
        // thus report a cancellation every frame, and the end of the routine may answer again.
        if (onResult) std::exchange(onResult, {})(outcome);
    };

    const bool sound = _audioSetting != AudioSetting::None;
    // Asked first, as before every write: a video that cannot be kept is refused at the shutter, not lost at its end.
    if (!HasRoomForLongestRecording(sound)) {
        co_return respond({Copy::ErrorType::InsufficientDiskSpace, "when recording to " + Storage::PersistentFolder()});
    }

    Take take{{TruncateToInt(_videoResolution.x), TruncateToInt(_videoResolution.y), _fps,
               sound ? AudioDevice::MixFrequency : 0, sound ? AudioDevice::MixChannels : 0, _bitRate, _keyInterval}};
    _videoRecording = &take;
    // The cameras' objects are switched on before the recorder is given them.
    take.activation.emplace(_cameras.Snapshot());
    take.recorder->RecordCameras(_cameras.Snapshot());
    if (sound) co_await StartingSound(&take);
    // The length counts from here, and not from the wait for the microphone.
    if (take.recorder) take.start = Clock::Now();

    const auto cancelled = [&] { return _cancelVideo.Get() == &take; };
    while (take.recorder) {
        co_await EndOfFrame{};
        // The take may have been released while the routine waited for the frame.
        if (!take.recorder) break;
        // At the limit this ends the take like a stop by the caller, and the loop then finds no
        // recorder.
        if (take.Elapsed() >= _maxRecordLength) StopRecord();
        if (cancelled()) {
            respond({Copy::ErrorType::Canceled, ""});
            if (take.Elapsed() > RequiredCancellationTime) SafeDispose();
        } else if (onTimeProgress) {
            onTimeProgress(take.Elapsed());
        }
    }

    // The callback writes into `take`, so the routine must not end before the path is there.
    co_await Until{[&take] { return take.path.has_value(); }};
    Bundles::ReleaseUnusedAssets();
    if (take.path->empty()) co_return respond({Copy::ErrorType::BadFile, take.failure});
    if (take.length >= _minRecordLength) _result = MakeShared<ReelcapResult>(*take.path, MediaType::Video, take.length);
    respond(Outcome{_result});
}

template <class Copy>
bool ReelcapService<Copy>::HasRoomForLongestRecording(bool sound) const {
    // The encoder keeps to its bit rates on average only, hence the margin; the sound's is the most it takes.
    constexpr double Margin = 1.25, SoundBitRate = 192'000;
    // With the default settings and sound this is 1.25 * 15 * (2621440 + 192000) / 8 = 6594000
    // bytes.
    const double bytes = Margin * _maxRecordLength * (_bitRate + (sound ? SoundBitRate : 0)) / 8;
    try {
        // Converting a double beyond the range of `int` is undefined, so larger needs are cut to
        // `INT_MAX`.
        return NativeShare::IsSpaceAvailable(static_cast<int>(std::min<double>(bytes, INT_MAX)));
    } catch (const JavaException& error) {
        Log::Warning("The free space could not be asked, so the recording goes ahead: {}", error.what());
        return true;
    }
}

template <class Copy>
Routine ReelcapService<Copy>::StartingSound(Handle<Take> take) {
    const bool onPhone = Device::GetPlatform() == Platform::Android || Device::GetPlatform() == Platform::IOS;
    // Without the setting, a phone and the permission, the pointer stays null and the listener is
    // recorded.
    if (_audioSetting == AudioSetting::Microphone && onPhone &&
        NativePermission<Copy>::CheckPermission(Copy::PermissionTypes::Microphone)) {
        take->microphone = Engine::Backend<Microphone>();
    }

    if (take->microphone) {
        take->microphone->Start();
        // A position above zero shows that sound is arriving. A release during the wait clears the
        // pointer, so that is tested first.
        const auto awake = [&take] { return take->microphone && take->microphone->Position() > 0; };
        co_await Until{
            [&] { return awake() || !take->recorder || _cancelVideo || take->Elapsed() > MicrophoneTimeout; }};
        // A release ends the recorder and the microphone together, so a microphone that is still
        // here means that the recorder is too.
        if (awake()) co_return take->recorder->RecordMicrophone(*take->microphone);
        take->EndMicrophone();
    }

    // The one that counts, unless the scene names another.
    if (!_audioListener) _audioListener = AudioListener::Current();
    if (take->recorder) take->recorder->RecordListener(_audioListener);
}

template class ReelcapService<HostCopy>;
template class ReelcapService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
