#pragma once

#include "engine/scene/Component.h"

namespace Pelmar {

/// Has a use only in authoring tools, and so removes itself as it is created.
class SixDoFController final : public Vantel::Component {
private:
    void OnCreate() override;
};

} // namespace Pelmar
