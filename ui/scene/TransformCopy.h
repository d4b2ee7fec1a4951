#pragma once

#include "engine/scene/Transform.h"

namespace Pelmar::Utils {

/// Takes another object's place in the world in every frame, for as long as there is one.
class TransformCopy : public Vantel::Component {
public:
    static void Describe(Vantel::Type<TransformCopy>& type);

    Vantel::Handle<Vantel::Transform> TransformToCopy;
    bool ApplyScale = true; ///< The local scale.

private:
    void OnStep() override;
};

} // namespace Pelmar::Utils
