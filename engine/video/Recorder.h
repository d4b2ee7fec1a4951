#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/video/VideoCodec.h"

namespace Vantel {

class AudioListener;
class Camera;
class EncodingQueue;
class Microphone;
class RenderTexture;

/// Records cameras and sound into an MP4 file, by the unscaled clock, from its making to its destruction. Encoding
/// happens off the main thread; when it falls behind, pictures are left out.
class Recorder final : public Tracked {
public:
    /// Runs on the main thread, some frames after the recorder is gone. After a failure the path is empty.
    using OnFinished = std::function<void(const std::string& path, const std::string& failure)>;

    /// The sound's format, if it has one, must be that of the mix.
    Recorder(std::filesystem::path file, const VideoFormat& format, OnFinished onFinished);
    ~Recorder() override;

    /// Each picture is these, as far as they are enabled, drawn over one another in this order.
    void RecordCameras(std::vector<Handle<Camera>> cameras) { _cameras = std::move(cameras); }

    /// One of these. The sound before the call is silence. The first records whatever is heard, and the second what
    /// that listener hears: silence while another counts, or once it is gone.
    void RecordListener();
    void RecordListener(Handle<AudioListener> listener);
    void RecordMicrophone(Microphone& microphone);

private:
    class Driver;

    void TakeFrame();
    Pixmap TakePicture();
    void AddSound(std::vector<float> samples);
    void AddSilenceSoFar();
    double Elapsed() const;

    VideoFormat _format;
    OnFinished _onFinished;
    std::shared_ptr<EncodingQueue> _queue;
    std::vector<Handle<Camera>> _cameras;
    Shared<RenderTexture> _target;
    Microphone* _microphone = nullptr; ///< A back-end, which outlives the engine.
    double _start;
    int _nextPicture = 0;
};

} // namespace Vantel
