#pragma once

#include <optional>

#include <glm/ext/vector_int2.hpp>

#include "engine/device/CameraSource.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace Vantel {
class Camera;
class RenderTexture;
} // namespace Vantel

namespace Halcyra {

class PhonePose;

/// The phone's one camera, on its back. Its image is the simulated room: a scene of the host's own, on a layer that no
/// camera of the app sees. The room is loaded when the camera first runs, and drawn only while it does.
class RoomCamera : public Vantel::CameraSource {
public:
    /// From the top of an upright phone's screen to the bottom, in degrees. The image has the screen's shape.
    static constexpr float FieldOfView = 60;

    RoomCamera() = default;
    RoomCamera(const RoomCamera&) = delete;
    RoomCamera& operator=(const RoomCamera&) = delete;
    ~RoomCamera() override;

    std::vector<Vantel::CameraDevice> Devices() const override;
    Vantel::Shared<Vantel::Texture> Image(const std::string& device) override;
    void Start(const std::string& device) override;
    void Stop(const std::string& device) override;

    /// Call it before each frame.
    void Follow(const PhonePose& pose);

private:
    /// What the image shows: the room stands still, so only the lens and the image's size change it.
    struct View {
        Vantel::Vec3 position;
        Vantel::Quat rotation;
        glm::ivec2 pixels;
        bool operator==(const View&) const = default;
    };

    void NoteDrawn();

    Vantel::Shared<Vantel::RenderTexture> _image;
    Vantel::Handle<Vantel::Camera> _lens;
    Vantel::ListenerId _onDrawn = Vantel::ListenerId::None;
    std::optional<View> _aimed;
    std::optional<View> _shown;
    int _users = 0;
};

} // namespace Halcyra
