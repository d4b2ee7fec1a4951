/*
 * Script commands for what happens to the phone itself: how it is held, where it stands, and the
 * state of its system and surroundings. Pose, walk and face change the pose and run a frame.
 * `phone` looks up its next word in a table of its own and leaves the rest of the line to that
 * entry, which sets state without stepping the host.
 */
#include "engine/device/DeviceState.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "host/room/Room.h"
#include "host/script/Commands.h"

using namespace Vantel;

namespace Halcyra {
namespace {

/// How far ahead `face floor` looks, in metres.
constexpr float FloorDistance = 1.5f;

void SetPose(Host& host, Arguments& arguments) {
    // Braces evaluate from left to right, so the words are read as yaw, pitch, roll.
    host.Pose().SetAngles({.yaw = arguments.Number(), .pitch = arguments.Number(), .roll = arguments.Number()});
    host.Step();
}

void Walk(Host& host, Arguments& arguments) {
    host.Pose().MoveTo({arguments.Number(), arguments.Number()});
    host.Step();
}

// Gives the direction in room space in which the phone must look to have the object in the middle
// of the main camera's view.
Vec3 DirectionToObject(Host& host, const std::string& name) {
    if (!host.RunUntil([&] { return static_cast<bool>(Scenes::FindObject(name)); }, ObjectWaitLimit)) {
        throw std::runtime_error("there is no such object");
    }
    const Handle<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error("there is no camera to see it through");

    // The scene's space need not be the room's, but the main camera looks where the phone does.
    const Transform& eye = camera->GetTransform();
    // The object is looked up again here, once the wait has made sure that it exists.
    const Vec3 inScene = Scenes::FindObject(name)->GetTransform().Position() - eye.Position();
    // The inverse turns the direction into the camera's own space, and the phone's rotation takes
    // it from there into the room. An object straight ahead of the camera thus yields the phone's
    // present forward direction, and the phone stays as it is.
    return host.Pose().Rotation() * glm::inverse(eye.Rotation()) * inScene;
}

void Face(Host& host, Arguments& arguments) {
    const std::string name = arguments.Rest();
    PhonePose& pose = host.Pose();
    if (name == "floor") {
        // Negative pitch looks down. Were the phone held 1.5 m up, this would be -45 degrees.
        pose.SetPitch(-Degrees(std::atan2(PhonePose::Height, FloorDistance)));
    } else {
        // The words `floor` and `target` come first, so scene objects with those names cannot be
        // faced.
        pose.LookAlong(name == "target" ? Room::TargetCenter - pose.Position() : DirectionToObject(host, name));
    }
    host.Step();
}

void SetPermission(Host& host, const std::string& group, Arguments& value) {
    constexpr int Granted = 3;
    // The first three words are cast to `Answer` by their place, so their order must match that
    // enum. `granted` stands apart at 3: it grants at once instead of setting the answer to the
    // next request.
    const int word = value.OneOf({"allow", "deny", "never", "granted"});
    PhonePermissions& permissions = host.Plugins().Permissions();
    if (word == Granted) {
        permissions.Grant(group);
    } else {
        permissions.AnswerNextRequest(group, static_cast<PhonePermissions::Answer>(word));
    }
}

void SetWearable(Host& host, Arguments& value) {
    // A number puts that product type in range, `off` takes the device away, and `press` leaves
    // the range as it is.
    if (value.NextIsNumber()) return host.Wearable().SetInRange(value.Number<int>());
    if (value.OneOf({"off", "press"}) == 0) return host.Wearable().SetInRange(std::nullopt);
    host.Wearable().Press();
}

void SetAr(Host& host, Arguments& value) {
    const bool fails = value.NextIsNumber();
    const int outcome = fails ? value.Number<int>() : ArDevice::Ready;
    if (fails && outcome >= 0) throw UsageError("an error code is negative");
    // With a code, no word is left to read, and the short circuit skips `OneOf`. So `ar -3` sets
    // outcome -3 with platform tracking on, `ar unsupported` sets `Ready` with it off, and `ar ok`
    // restores both.
    host.Tracking().SetPlatformTracking(fails || value.OneOf({"ok", "unsupported"}) == 0);
    host.Tracking().SetOutcome(outcome);
}

/// What may follow `phone`.
Commands PhoneKeys() {
    Commands keys;
    keys["network"] = [](Host&, Arguments& value) { DeviceState::Current().online = value.Switch(); };
    keys["focus"] = [](Host&, Arguments& value) { DeviceState::Current().SetFocus(value.Switch()); };
    keys["language"] = [](Host&, Arguments& value) { DeviceState::Current().language = value.Word(); };
    keys["wearable"] = SetWearable;
    keys["space"] = [](Host& host, Arguments& value) { host.Plugins().SetFreeSpace(value.Number<std::int64_t>()); };
    for (const std::string group : {"camera", "location", "microphone", "storage"}) {
        // The group is captured by value, as the entry outlives the loop.
        keys[group] = [group](Host& host, Arguments& value) { SetPermission(host, group, value); };
    }
    keys["floor"] = [](Host& host, Arguments& value) { host.Tracking().SetFloorVisible(value.Switch()); };
    keys["ar"] = SetAr;
    keys["donation"] = [](Host& host, Arguments& value) {
        const int campaign = value.OneOf({"active", "inactive", "silent"});
        // Cast by place, so the words must keep the order of `Donations::Campaign`.
        host.App().GetDonations().SetCampaign(static_cast<Donations::Campaign>(campaign));
    };
    return keys;
}

void Phone(Host& host, Arguments& arguments) {
    // Built at the first use and shared by later calls.
    static const Commands keys = PhoneKeys();
    const auto key = keys.find(arguments.Word());
    if (key == keys.end()) throw UsageError("the phone has no such key");
    key->second(host, arguments);
}

} // namespace

void AddPhoneCommands(Commands& commands) {
    commands.insert({{"pose", SetPose}, {"walk", Walk}, {"face", Face}, {"phone", Phone}});
}

} // namespace Halcyra
