#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vantel {

/// Turns a press of the wearable's button into an event that a scene can bind.
class WearableInput final : public Component {
public:
    static void Describe(Type<WearableInput>& type);

    Event<> OnInput;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantel
