/*
 * Advances a rotation and a texture offset at each step, both scaled by the frame time so that the
 * speeds do not depend on the frame rate.
 */
#include "shell/props/ScrollHair.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

void ScrollHair::Describe(Type<ScrollHair>& type) {
    type.Field("HairMat", &ScrollHair::HairMat);
    type.Field("RotateSpeed", &ScrollHair::RotateSpeed);
    type.Field("ScrollSpeed", &ScrollHair::ScrollSpeed);
}
VANTEL_TYPE(ScrollHair);

void ScrollHair::OnStep() {
    const Quat turn = AngleAxis(RotateSpeed * Clock::FrameTime(), Normalized(Vec3{1}));
    // Normalised each time, as rounding errors would otherwise build up over many products.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
    _offset += Vec2{ScrollSpeed * Clock::FrameTime()};
    HairMat->SetTextureOffset("_CurlTex", _offset);
}
