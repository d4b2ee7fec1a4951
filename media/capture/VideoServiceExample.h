#pragma once

#include "core/jobs/ThreadsafeQueue.h"
#include "media/capture/ICaptureServices.h"

namespace Vantel {
class Template;
class Text;
} // namespace Vantel

/// A development screen for the video service: pick a set-up, record, watch the video and save it.
class VideoServiceExample final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<VideoServiceExample>& type);

    /// Makes the set-up whose template has that name.
    void Select(const std::string& implementation);
    void Back();

    void ToggleRecording();
    /// Asks for the microphone first, and records whatever the answer.
    void StartRecording();
    void StopRecording();

    /// Both do nothing before the first finished recording.
    void ShowLastPreview();
    void SaveLastRecorded();

private:
    static Vantel::Handle<Pelmar::Services::IVideoService> Current();

    void OnStart() override { Sync(); }
    void OnStep() override;
    void OnDestroy() override { Back(); }

    void Sync();
    void ShowButtons(bool shown);
    void OnTimeProgress(float seconds);
    void OnVideoResult(const Pelmar::Utils::Operation<Vantel::Shared<Pelmar::Services::IVideoResult>>& result);

    /// Permission replies come on another thread, and only put their work here.
    static inline Pelmar::Utils::ThreadsafeQueue<std::function<void()>> _executionQueue;

    Vantel::Handle<Vantel::SceneObject> _actions;
    Vantel::Handle<Vantel::SceneObject> _back;
    std::vector<Vantel::Shared<Vantel::Template>> _implementations;
    Vantel::Handle<Vantel::SceneObject> _selection;
    Vantel::Handle<Vantel::SceneObject> _saveButton;
    Vantel::Handle<Vantel::SceneObject> _showButton;
    Vantel::Handle<Vantel::Text> _statusText;
    std::string _videoPath;
    Vantel::Handle<Vantel::SceneObject> _active;
};
