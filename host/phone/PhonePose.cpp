/*
 * Turns and moves the phone. Walk goes through MoveTo, so both keep the same distance from the
 * walls.
 */
#include "host/phone/PhonePose.h"

#include "host/room/Room.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr float WallClearance = 0.3f;

} // namespace

void PhonePose::Turn(Angles by) {
    _angles = {_angles.yaw + by.yaw, Clamp(_angles.pitch + by.pitch, -90.0f, 90.0f), _angles.roll + by.roll};
}

void PhonePose::LookAlong(Vec3 direction) {
    // Zero is along z, and the direction (1, 0, 0) gives 90 degrees.
    _angles.yaw = Degrees(std::atan2(direction.x, direction.z));
    _angles.pitch = Degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)));
}

void PhonePose::MoveTo(Vec2 place) {
    _place = glm::clamp(place, Room::Floor.Min() + WallClearance, Room::Floor.Max() - WallClearance);
}

void PhonePose::Walk(Vec2 step) {
    // Only the yaw counts, so looking up or down does not shorten a step.
    const Vec3 way = AngleAxis(_angles.yaw, Axis::Up) * Vec3{step.x, 0, step.y};
    MoveTo(_place + Vec2{way.x, way.z});
}

} // namespace Halcyra
