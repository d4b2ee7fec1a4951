#pragma once

#include "engine/canvas/RectTransform.h"

/// What sliders and scroll bars have in common: parts that are anchored along a track. Axis 0 is horizontal.
namespace Vantel::Track {

/// How far along the parent of `part`, or along `whole` without one, a pixel lies: 0 and 1 are the ends.
std::optional<float> ShareAt(Vec2 pixel, int axis, const Handle<RectTransform>& part, RectTransform& whole);

/// Anchors `part`, if there is one, between two shares of its parent.
void Span(const Handle<RectTransform>& part, int axis, float from, float to);

} // namespace Vantel::Track
