/*
 * Converts between screen pixels and shares of a track: ShareAt reads a share under the pointer,
 * and Span writes shares back as anchors along one axis, leaving the other axis as it is.
 */
#include "engine/canvas/controls/Track.h"

namespace Vantel::Track {

std::optional<float> ShareAt(Vec2 pixel, int axis, const Handle<RectTransform>& part, RectTransform& whole) {
    const Handle<RectTransform> parent = part ? part->Parent().As<RectTransform>() : nullptr;
    const RectTransform& track = parent ? *parent : whole;
    const std::optional<Vec2> point = track.ScreenToLocal(pixel);
    const Rect rect = track.LocalRect();
    // A track without length has no shares, and the division below must not meet a zero. Shares
    // are not clamped: a pixel before the start gives a negative one.
    if (!point || rect.Size()[axis] <= 0) return {};
    return (*point - rect.Min())[axis] / rect.Size()[axis];
}

void Span(const Handle<RectTransform>& part, int axis, float from, float to) {
    if (!part) return;
    Vec2 min = part->AnchorMin();
    Vec2 max = part->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    part->SetAnchorMin(min);
    part->SetAnchorMax(max);
}

} // namespace Vantel::Track
