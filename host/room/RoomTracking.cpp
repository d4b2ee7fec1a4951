/*
 * Answers the app's AR queries by geometry instead of by looking at pixels. Opening only notes the
 * time, and the outcome and the trackers follow from how long ago that was. Floor hits and picture
 * sightings are computed from the phone's current pose and the room's measures at the moment of
 * the call.
 */
#include "host/room/RoomTracking.h"

#include "engine/assets/Bundles.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Clock.h"
#include "host/phone/PhonePose.h"
#include "host/room/Room.h"
#include "host/room/RoomCamera.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr const char* TargetPicture = "Ar/PosterPrint";

// In seconds.
constexpr double InitializationTime = 0.25;
constexpr double TrackerInterval = 0.05;

/// In metres.
constexpr float TargetRange = 3;
/// In degrees from square on.
constexpr float TargetSlant = 65;

} // namespace

void RoomTracking::Open() {
    _openedAt = Clock::UnscaledNow();
}

bool RoomTracking::HasBeenOpenFor(double seconds) const {
    // False while closed, so closing withdraws the outcome and the trackers at once.
    return _openedAt && Clock::UnscaledNow() - *_openedAt >= seconds;
}

std::optional<int> RoomTracking::Outcome() const {
    return HasBeenOpenFor(InitializationTime) ? std::optional{_outcome} : std::nullopt;
}

bool RoomTracking::HasTracker(TrackerKind kind) const {
    // The kind's number sets its turn: kind 0 is there after 0.25 + 0.05 = 0.3 s, kind 1 after
    // 0.35 s.
    return HasBeenOpenFor(InitializationTime + TrackerInterval * (static_cast<int>(kind) + 1));
}

Pose RoomTracking::CameraPose() const {
    return {_pose.Position(), _pose.Rotation()};
}

float RoomTracking::FieldOfView() const {
    return RoomCamera::FieldOfView;
}

std::optional<Pose> RoomTracking::HitFloor(const Ray& ray) const {
    // Only a ray that starts above the floor and points down can meet it; this also rules out a
    // division by zero.
    if (!_floorVisible || ray.direction.y >= 0 || ray.origin.y <= 0) return {};
    // From a height of 1.5 with a downward slope of -0.5, the floor is met at 3 times the
    // direction.
    const Vec3 point = ray.At(-ray.origin.y / ray.direction.y);
    if (!Room::Floor.Contains({point.x, point.z})) return {};
    return Pose{{point.x, 0, point.z}, {}};
}

std::vector<Sighting> RoomTracking::PicturesInView() {
    if (!SeesTarget()) return {};
    // The picture is loaded at the first sighting and kept for later ones.
    if (!_target) _target.emplace(Bundles::Package().Load<Texture>(TargetPicture)->Pixels());
    return {{*_target, {Room::TargetCenter, Room::TargetRotation()}}};
}

bool RoomTracking::SeesTarget() const {
    const Vec3 way = Room::TargetCenter - _pose.Position();
    // The target's forward axis points into the paper, so a viewer square on gets an angle of 0,
    // and one behind it gets more than 90.
    if (glm::length(way) > TargetRange || Angle(way, Room::TargetRotation() * Axis::Forward) > TargetSlant)
        return false;

    const Vec3 seen = glm::inverse(_pose.Rotation()) * way;
    // At a depth of 2 m and 60 degrees this is about 1.15 m. Behind the phone it is negative,
    // which no absolute value is below. Only the target's centre is tested.
    const float halfHeight = seen.z * std::tan(Radians(FieldOfView() / 2));
    return std::abs(seen.y) < halfHeight && std::abs(seen.x) < halfHeight * Screen::Size().x / Screen::Size().y;
}

} // namespace Halcyra
