/*
 * Throws a burst of sparks at a point by moving this object there and emitting from two particle
 * systems. One is the droid's, and the other is whichever UseSide chose last, so the side is
 * settled before the first burst.
 */
#include "trainer/effects/Sparks.h"

#include "engine/reflect/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

// A burst has two kinds, so it asks for 40 particles in all.
constexpr int SparksOfEachKind = 20;

} // namespace

void Sparks::Describe(Type<Sparks>& type) {
    type.Field("droidSparks", &Sparks::droidSparks);
    type.Field("kavrenSparks", &Sparks::kavrenSparks);
    type.Field("dravikSparks", &Sparks::dravikSparks);
    type.Field("currentUserSparks", &Sparks::currentUserSparks);
}
VANTEL_TYPE(Sparks);

void Sparks::UseSide(THEME side) {
    // Every theme other than KAVREN takes the DRAVIK sparks.
    const bool kavren = side == THEME::KAVREN;
    currentUserSparks = kavren ? kavrenSparks : dravikSparks;
    kavrenSparks->Object().SetActive(kavren);
    dravikSparks->Object().SetActive(!kavren);
}

void Sparks::ShowSparks(Vec3 coords) {
    // The move comes before both emissions, which are given no position of their own.
    GetTransform().SetPosition(coords);
    currentUserSparks->Emit(SparksOfEachKind);
    droidSparks->Emit(SparksOfEachKind);
}

} // namespace KavrenTrainer
