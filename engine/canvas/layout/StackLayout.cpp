/*
 * Lays out rows and columns with the same code, which works along `_axis` and across it. It
 * measures the line, fits its own rectangle if asked to, and then places the children one after
 * the other.
 */
#include "engine/canvas/layout/StackLayout.h"

#include "engine/reflect/Type.h"

namespace Vantel {

void StackLayout::Describe(Type<StackLayout>& type) {
    type.Field("spacing", &StackLayout::_spacing);
    type.Field("padding", &StackLayout::_padding);
    type.Field("align", &StackLayout::_alignment);
    type.Field("fill", &StackLayout::_fill);
    type.Field("fit", &StackLayout::_fit);
}
VANTEL_TYPE(Row);
VANTEL_TYPE(Column);

void StackLayout::Apply() {
    const std::vector<RectTransform*> items = Items();
    // Starts one spacing short, as each child adds one: three children of 50 with a spacing of 10
    // make 170.
    float length = items.empty() ? 0 : -_spacing;
    for (const RectTransform* item : items) length += item->Size()[_axis] + _spacing;

    const Vec2 padding{_padding.x + _padding.z, _padding.y + _padding.w};
    // Has to come before `room` is read, which depends on the new length.
    if (_fit) GetRect().SetLength(_axis, length + padding[_axis]);
    const Vec2 room = GetRect().Size() - padding;
    // The part of the free space that goes before the children, with y turned to count from the
    // top. A centred line of 170 in a room of 200 starts at 15.
    const Vec2 share{AlignmentPoint(_alignment).x, 1 - AlignmentPoint(_alignment).y};

    const int across = 1 - _axis;
    float along = (room[_axis] - length) * share[_axis];
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        if (_fill) size[across] = room[across];
        Vec2 offset = (room - size) * share;
        offset[_axis] = along;
        Place(*item, Vec2{_padding.x, _padding.w} + offset, size);
        along += size[_axis] + _spacing;
    }
}

} // namespace Vantel
