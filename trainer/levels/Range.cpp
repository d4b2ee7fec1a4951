/*
 * Binds the two bounds to their JSON keys and draws a random float between them.
 */
#include "trainer/levels/Range.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Random.h"

using namespace Vantel;

namespace KavrenTrainer {

void Range::Describe(Type<Range>& type) {
    type.Field("min", &Range::min);
    type.Field("max", &Range::max);
}

float Range::random() const {
    return Random::Range(minf(), maxf());
}

} // namespace KavrenTrainer
