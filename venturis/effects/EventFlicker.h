#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "venturis/effects/IFlicker.h"

namespace Pelmar::Venturis {

/// Raises events as the progress passes values: each once, and again only after the progress has been back.
class EventFlicker final : public Vantel::Component, public IFlicker {
public:
    enum class Comparison { GreaterThan, LessThan };

    struct EventSetting {
        static void Describe(Vantel::Type<EventSetting>& type);

        bool IsPassedBy(float progress) const;

        Vantel::Event<> Event;
        float Value = 0;
        Comparison Direction = Comparison::GreaterThan;
        bool Latched = false;
    };

    static void Describe(Vantel::Type<EventFlicker>& type);

    void Render(float progress) override;

private:
    std::vector<EventSetting> _eventSettings;
};

} // namespace Pelmar::Venturis
