#include "host/room/RoomCamera.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/device/RenderDevice.h"
#include "engine/runtime/Engine.h"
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

void RoomCamera::Follow(const PhonePose& pose) {
    if (!_lens) {
        if (!Scenes::IsLoaded(RoomScene)) return;
        _lens = Scenes::FindObject(LensObject)->GetComponent<Camera>();
        _lens->SetTargetTexture(_image);
        _lens->SetFieldOfView(SensorFieldOfView());
    }
    // The room stands still, so a window draws it only when the phone has moved. Headless, any frame may be the one
    // whose pixels are asked for.
    const Placement placement{pose.Position(), pose.Rotation()};
    _lens->SetEnabled(_users > 0 && (placement != _drawnFrom || !Engine::Backend<RenderDevice>()->IsWatched()));
    if (!_lens->Enabled()) return;

    _drawnFrom = placement;
    _lens->SetAntialiasing(_image->StoredSize().x <= LongestSmoothedSide);
    _lens->GetTransform().SetPosition(pose.Position());
    _lens->GetTransform().SetRotation(pose.Rotation() * AngleAxis(SensorRoll, Axis::Forward));
}

} // namespace Halcyra
