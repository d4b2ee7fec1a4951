#include "trainer/droid/Bobb.h"

#include <cmath>

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr double Height = 0.05;
/// A slower wave swells and stills the bob.
constexpr double SwellRate = 0.33;

} // namespace

VANTEL_TYPE(Bobb);

void Bobb::OnStep() {
    const double time = Clock::Now();
    GetTransform().SetLocalPosition({0, std::sin(time) * std::cos(SwellRate * time) * Height, 0});
}

} // namespace KavrenTrainer
