#pragma once

#include "engine/render/Camera.h"
#include "host/phone/PhonePose.h"
#include "host/room/Room.h"
#include "host/room/RoomCamera.h"
#include "host/room/RoomTracking.h"
#include "tests/backends/gles/DrawingTest.h"
#include "tests/support/RecordingJava.h"

namespace Testing {

/// A phone in the simulated room, with the shipped AR rigs at hand and the camera permission granted.
class RoomTest : public DrawingTest {
public:
    RoomTest() : DrawingTest({270, 540}) {
        AddModules({"shared", "host"});
        engine->Attach<Vantel::JavaRuntime>(java);
        engine->Attach<Vantel::CameraSource>(_lens);
        engine->Attach<Vantel::ArDevice>(tracking);
        SetPermission(true);
    }
    ~RoomTest() override { StopEngine(); }

    void SetPermission(bool granted) {
        java.Answer("com.pelmarwerk.core.permission.NativePermission.isPermissionGranted", granted);
    }

    /// Turns the phone, and runs a frame as the host does.
    void Look(Halcyra::PhonePose::Angles angles) {
        pose.SetAngles(angles);
        Hold();
    }
    void LookAtTarget() {
        pose.LookAlong(Halcyra::Room::TargetCenter - pose.Position());
        Hold();
    }

    RecordingJava java;
    Halcyra::PhonePose pose;
    Halcyra::RoomTracking tracking{pose};

private:
    void Hold() {
        _lens.Follow(pose);
        Vantel::DeviceState::Current().Hold(pose.Rotation());
        Step();
    }

    Halcyra::RoomCamera _lens;
};

MATCHER_P(IsAt, place, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, place) < 0.02f;
}

} // namespace Testing
