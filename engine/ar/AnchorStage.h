#pragma once

#include "engine/ar/TrackingStatus.h"
#include "engine/scene/Component.h"

namespace Vantel {

struct Anchor;

/// Keeps its object at an anchor. Without one the object stays where it is put.
class AnchorStage : public Component {
public:
    void Configure(Shared<Anchor> anchor) { _anchor = std::move(anchor); }
    void Unconfigure() { _anchor = {}; }
    const Shared<Anchor>& CurrentAnchor() const { return _anchor; }

protected:
    /// Called in every frame of the session. An override ends by calling this one, which moves the object.
    virtual void OnTrackerUpdate(TrackingStatus status, TrackingStatusInfo info);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ArSession;

    void Follow(bool deviceIsTracked);

    Shared<Anchor> _anchor;
};

} // namespace Vantel
