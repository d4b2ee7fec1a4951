#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Pelmar {

/// A point of interest in an experience. Its rotating view, if it has one, is kept turned towards the user.
class Node : public Vantel::Component {
public:
    static void Describe(Vantel::Type<Node>& type);

    /// Called by the experience in every frame.
    virtual void UpdateRotation(Vantel::Quat rot);

private:
    Vantel::Handle<Vantel::Transform> _rotatingView;
};

} // namespace Pelmar
