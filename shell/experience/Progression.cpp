#include "shell/experience/Progression.h"

#include "engine/math/Math.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Pelmar {

Routine Progressing(float seconds, std::function<void(float)> apply) {
    for (float share = 0; share < 1;) {
        // Two seconds at 0.5 per frame give 0.25, 0.5, 0.75 and 1; a length of zero or less goes
        // straight to 1.
        share = seconds > 0 ? share + Clock::FrameTime() / seconds : 1;
        apply(Clamp01(share));
        co_await NextFrame{};
    }
    apply(1);
}

} // namespace Pelmar
