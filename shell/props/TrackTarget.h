#pragma once

#include "engine/scene/Transform.h"

namespace Pelmar {

/// Keeps its object looking at one of several targets. A timeline chooses which, by driving the index.
class TrackTarget final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<TrackTarget>& type);

private:
    void OnLateStep() override;

    bool _track = false;
    int _trackTarget = 0;
    std::vector<Vantel::Handle<Vantel::Transform>> _lookAtTargets;
};

} // namespace Pelmar
