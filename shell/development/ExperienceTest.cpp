/*
 * Lets one experience be played straight from the scene, with a timeline bar to control it. Load
 * waits for the main camera, swaps the placed experience for the one that its record loads, and
 * sends the test camera's picture to a canvas image. Until an experience is stored in
 * _currentExperience, the step and the control handlers find nothing to act on. From then on the
 * handlers pass straight through to that experience, which keeps the playback state itself.
 */
#include "shell/development/ExperienceTest.h"

#include "core/utils/Extensions.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"
#include "engine/scene/Scenes.h"
#include "media/camera/MainCameraService.h"
#include "shell/experience/Experience.h"
#include "shell/panels/PanelLoader_Experience.h"

using namespace Vantel;

namespace Pelmar {

void ExperienceTest::Describe(Type<ExperienceTest>& type) {
    type.Field("_experienceData", &ExperienceTest::_experienceData);
    type.Field("_loader", &ExperienceTest::_loader);
    type.Field("_slider", &ExperienceTest::_slider);
    type.Field("_timeText", &ExperienceTest::_timeText);
    type.Field("_camera", &ExperienceTest::_camera);
    type.Field("_rawImage", &ExperienceTest::_rawImage);
    type.Operation("ToggleEvt_TimelineControls_PausePlay", &ExperienceTest::ToggleEvt_TimelineControls_PausePlay);
    type.Operation("ToggleEvt_TimelineControls_Reset", &ExperienceTest::ToggleEvt_TimelineControls_Reset);
    type.Operation("SliderEvt_TimelineControls_StartScrubbing",
                   &ExperienceTest::SliderEvt_TimelineControls_StartScrubbing);
    type.Operation("SliderEvt_TimelineControls_Scrub", &ExperienceTest::SliderEvt_TimelineControls_Scrub);
    type.Operation("SliderEvt_TimelineControls_StopScrubbing",
                   &ExperienceTest::SliderEvt_TimelineControls_StopScrubbing);
    type.Operation("ButtonEvt_TimelineControls_AddFive", &ExperienceTest::ButtonEvt_TimelineControls_AddFive);
}
VANTEL_TYPE(ExperienceTest);

Routine ExperienceTest::Load() {
    // An Experience created without an active camera service gives up its own set-up, so nothing
    // may be loaded before this. The service is looked up again at each check, as it may not exist
    // yet.
    co_await Until{[] {
        const auto service = Services::Service::Get<Services::MainCameraService>();
        return service && service->Active();
    }};
    const auto placed = Scenes::Find<Experience>();
    if (!placed) co_return Log::Error("Drag a prefab into the scene before hitting play");

    if (const Shared<ExperienceData> record = RecordFor(placed->Name())) {
        placed->Object().Destroy();
        _loader->AssignData(record);
        co_await _loader->LoadAssets();
        _currentExperience = _loader->Experience;
        _currentExperience->FirstPlay();
    } else {
        // No record matched, so the placed experience is used as it stands; it is not started
        // here.
        _currentExperience = placed;
    }

    const Shared<RenderTexture> picture = RenderTexture::OfScreenSize();
    _camera->SetTargetTexture(picture);
    _rawImage->SetTexture(picture);
    _rawImage->SetColor(Color::White);
}

Shared<ExperienceData> ExperienceTest::RecordFor(std::string_view objectName) const {
    for (const Shared<ExperienceData>& record : _experienceData->Experiences) {
        // An object called "Harbour" matches a record called "HarbourNight" but not the other way
        // round, and an earlier record wins over a closer match.
        if (Strings::Contains(record->Name(), objectName)) return record;
    }
    return {};
}

void ExperienceTest::OnStep() {
    if (_currentExperience) _timeText->SetText(FormatTime(_currentExperience->Time()));
}

std::string ExperienceTest::FormatTime(float seconds) {
    // A time before the offset is negative and shows as zero. 3675.25 seconds becomes "01:15:250",
    // with the hour dropped.
    const DateTime time = Extensions::ToDuration(std::max(seconds, 0.0f));
    return fmt::format("{:02}:{:02}:{:03}", time.Minute(), time.Second(), time.Millisecond());
}

void ExperienceTest::ToggleEvt_TimelineControls_PausePlay(bool paused) {
    if (!_currentExperience) return;
    if (paused) {
        _currentExperience->Pause(true);
    } else {
        // -1 keeps the current time, and the last argument says that this is no restart.
        _currentExperience->Play(-1, true, false);
    }
}

void ExperienceTest::ToggleEvt_TimelineControls_Reset() {
    if (_currentExperience) _currentExperience->Reset();
}

void ExperienceTest::SliderEvt_TimelineControls_StartScrubbing() {
    if (_currentExperience) _currentExperience->StartScrub();
}

void ExperienceTest::SliderEvt_TimelineControls_Scrub() {
    // Scrub takes a position from 0 to 1, so the slider needs that range.
    if (_currentExperience) _currentExperience->Scrub(_slider->Value());
}

void ExperienceTest::SliderEvt_TimelineControls_StopScrubbing() {
    if (_currentExperience) _currentExperience->StopScrub();
}

void ExperienceTest::ButtonEvt_TimelineControls_AddFive() {
    // Unlike Scrub, SetTime counts in seconds from the offset.
    if (_currentExperience) _currentExperience->SetTime(_currentExperience->Time() + 5);
}

} // namespace Pelmar
