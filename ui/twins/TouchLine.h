#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"

namespace Pelmar::Venturis {

/// A line that, unless it is locked, grows from its pivot as far as the finger has come along it. It is authored at
/// its full width, and starts with none.
class TouchLine final : public Vantel::RectComponent {
public:
    /// Within this many units of its end it counts as drawn.
    static constexpr float AutoMaximizeThreshold = 5;

    static void Describe(Vantel::Type<TouchLine>& type);

    float Size() const { return _size; }
    void SetSize(float size);
    bool Locked() const { return _locked; }
    void SetLocked(bool locked) { _locked = locked; }

    /// Back to no width.
    void Restart(bool locked);
    /// Locks it at its full width.
    void Maximize();

private:
    void OnCreate() override;
    void OnStep() override;

    /// Through which the finger is seen; the main camera when none is set.
    Vantel::Handle<Vantel::Camera> _camera;
    bool _lockAtStart = false;
    bool _lockAtMaxSize = false;
    float _overridePercent = -1; ///< From 0 up, a share of the full width that it shows whatever the finger does.
    bool _locked = false;
    float _maxSize = 0;
    float _size = 0;
};

} // namespace Pelmar::Venturis
