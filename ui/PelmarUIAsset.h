#pragma once

#include "engine/canvas/RectTransform.h"

namespace Pelmar::UI {

/// The base of panels, and of widgets that draw nothing themselves.
class PelmarUIAsset : public Vantel::Component {
public:
    /// Empty on an object that has a plain transform.
    const Vantel::Handle<Vantel::RectTransform>& GetRectTransform() const {
        if (!_rectTransform) _rectTransform = GetComponent<Vantel::RectTransform>();
        return _rectTransform;
    }

private:
    mutable Vantel::Handle<Vantel::RectTransform> _rectTransform;
};

} // namespace Pelmar::UI
