#pragma once

#include "engine/scene/Component.h"

namespace KavrenTrainer {

/// Keeps its object turned to another.
class DebugLookat final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<DebugLookat>& type);

private:
    void OnStep() override;

    Vantel::Handle<Vantel::Transform> lookatObj;
};

} // namespace KavrenTrainer
