/*
 * Raises a setting's event when the progress comes to lie beyond its value. Render keeps one latch
 * per setting, so staying beyond it raises nothing more.
 */
#include "venturis/effects/EventFlicker.h"

#include <stdexcept>

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void EventFlicker::EventSetting::Describe(Type<EventSetting>& type) {
    type.Event("Event", &EventSetting::Event);
    type.Field("Value", &EventSetting::Value);
    type.Field("Direction", &EventSetting::Direction);
}

bool EventFlicker::EventSetting::IsPassedBy(float progress) const {
    switch (Direction) {
        case Comparison::GreaterThan: return progress > Value;
        case Comparison::LessThan: return progress < Value;
    }
    // Reached when Direction holds a number that is neither enumerator.
    throw std::out_of_range("Direction");
}

void EventFlicker::Describe(Type<EventFlicker>& type) {
    type.Field("_eventSettings", &EventFlicker::_eventSettings);
}

void EventFlicker::Render(float progress) {
    for (EventSetting& setting : _eventSettings) {
        // For GreaterThan 0.5, progresses of 0.4, 0.6, 0.7, 0.5 and 0.6 raise the event twice, at
        // each 0.6. The latch is updated before the event is raised.
        const bool wasLatched = std::exchange(setting.Latched, setting.IsPassedBy(progress));
        if (setting.Latched && !wasLatched) setting.Event.Raise();
    }
}

VANTEL_TYPE(EventFlicker);

} // namespace Pelmar::Venturis
