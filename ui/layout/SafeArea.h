#pragma once

#include "engine/canvas/RectTransform.h"

namespace Pelmar::Utils {

/// Shifts a stretched rectangle, its own by default, by the screen's safe area as it starts. Its foot stays put.
class SafeArea final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<SafeArea>& type);

    void ApplySafeArea(Vantel::Rect safeArea);

private:
    void OnCreate() override;
    void OnStart() override;

    Vantel::Handle<Vantel::RectTransform> _rectTransform;
};

} // namespace Pelmar::Utils
