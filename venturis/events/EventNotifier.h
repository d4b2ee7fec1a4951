#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Pelmar::Venturis {

/// Lets scene bindings raise ids on the bus. Each distinct text is delivered once, in the frame after it was first
/// raised; what is pending when the notifier is disabled waits for its next enabling.
class EventNotifier final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<EventNotifier>& type);

    void Notify(const std::string& id);

private:
    struct Pending {
        std::string id; ///< As it was raised, not normalised.
        std::int64_t frame = 0;
    };

    void OnEnable() override { _flushing = StartRoutine(Flushing()); }
    void OnDisable() override { _flushing.Stop(); }

    Vantel::Routine Flushing();

    std::vector<Pending> _events;
    Vantel::RoutineHandle _flushing;
};

} // namespace Pelmar::Venturis
