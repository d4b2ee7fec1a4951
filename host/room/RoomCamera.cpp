#include "host/room/RoomCamera.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "host/phone/PhonePose.h"

using namespace Vantel;

namespace Halcyra {
namespace {

/// In pixels. A finer picture hardly shows its steps, and smoothing it in software would take some 70 MB.
constexpr int LongestSmoothedSide = 1500;

constexpr const char* DeviceName = "Back camera";
constexpr const char* RoomScene = "HostRoom";
constexpr const char* LensObject = "RoomLens";

/// The sensor lies on its side, so the height of its image is the width of the screen.
constexpr float SensorRoll = -90;

float SensorFieldOfView() {
    const float halfWidth = std::tan(Radians(RoomCamera::FieldOfView / 2)) * Screen::Size().x / Screen::Size().y;
    return 2 * Degrees(std::atan(halfWidth));
}

} // namespace

std::vector<CameraDevice> RoomCamera::Devices() const {
    return {{.name = DeviceName, .frontFacing = false}};
}

Shared<Texture> RoomCamera::Image(const std::string& device) {
    if (device != DeviceName) return {};
    if (!_image) _image = MakeShared<RenderTexture>(Screen::Height(), Screen::Width());
    return _image;
}

void RoomCamera::Start(const std::string& device) {
    if (!Image(device)) return;
    ++_users;
    Scenes::Load(RoomScene);
}

void RoomCamera::Stop(const std::string& device) {
    if (device == DeviceName && _users > 0) --_users;
}

RoomCamera::~RoomCamera() {
    if (_lens) _lens->OnPostRender.Remove(_onDrawn);
}

void RoomCamera::Follow(const PhonePose& pose) {
    if (!_lens) {
        if (!Scenes::IsLoaded(RoomScene)) return;
        _lens = Scenes::FindObject(LensObject)->GetComponent<Camera>();
        _lens->SetTargetTexture(_image);
        _lens->SetFieldOfView(SensorFieldOfView());
        _onDrawn = _lens->OnPostRender.Add([this] { NoteDrawn(); });
        _shown.reset();
    }
    // The image keeps its pixels, so the lens draws only when they would change. Headless, most frames are gone
    // through without drawing, so only a frame that drew counts.
    const View view{pose.Position(), pose.Rotation(), _image->StoredSize()};
    _lens->SetEnabled(_users > 0 && view != _shown);
    if (!_lens->Enabled()) return;

    _aimed = view;
    _lens->SetAntialiasing(view.pixels.x <= LongestSmoothedSide);
    _lens->GetTransform().SetPosition(pose.Position());
    _lens->GetTransform().SetRotation(pose.Rotation() * AngleAxis(SensorRoll, Axis::Forward));
}

void RoomCamera::NoteDrawn() {
    if (RenderSystem::Get().IsDrawing()) _shown = _aimed;
}

} // namespace Halcyra
