/*
 * Enabling an `Animated` puts it on a list that is walked in each animation phase, where disabled
 * or destroyed ones drop out.
 */
#include "engine/animation/Animated.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"

namespace Vantel {

class AnimationSystem final : public Subsystem {
public:
    void Add(Animated& animated) {
        // The flag keeps one that is disabled and enabled again between two walks from being
        // advanced twice.
        if (!std::exchange(animated._listed, true)) _list.emplace_back(&animated);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        const float seconds = Clock::FrameTime();
        // By index, because the list grows on the way.
        for (std::size_t i = 0; i < _list.size(); ++i) {
            Animated* animated = _list[i].Get();
            if (!animated) continue;
            if (animated->IsActiveAndEnabled()) {
                Contain([&] { animated->Advance(seconds); });
            } else {
                // Clearing the flag lets it be listed anew. The entry is only emptied, since
                // erasing it would shift those still to come.
                animated->_listed = false;
                _list[i] = nullptr;
            }
        }
        std::erase(_list, nullptr);
    }

private:
    std::vector<Handle<Animated>> _list;
};

void Animated::OnEnable() {
    Engine::Get<AnimationSystem>().Add(*this);
}

} // namespace Vantel
