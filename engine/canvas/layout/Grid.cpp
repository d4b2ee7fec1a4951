/*
 * Gives the active children equal cells, counted through in order: the remainder by the column
 * count is the column, the quotient the row.
 */
#include "engine/canvas/layout/Grid.h"

#include "engine/reflect/Type.h"

namespace Vantel {

void Grid::Describe(Type<Grid>& type) {
    type.Field("columns", &Grid::_columns);
    type.Field("cell", &Grid::_cell);
    type.Field("spacing", &Grid::_spacing);
    type.Field("fit", &Grid::_fit);
}
VANTEL_TYPE(Grid);

void Grid::Apply() {
    const int columns = std::max(_columns, 1);
    const Vec2 pitch = _cell + _spacing;
    // Three columns of 100 with a spacing of 10 take 330 - 10 = 320, which leaves 40 on the left
    // of a width of 400.
    const float left = (GetRect().Width() - (pitch.x * columns - _spacing.x)) / 2;
    float height = 0;
    int index = 0;
    for (RectTransform* item : Items()) {
        const Vec2 offset = Vec2{left, 0} + Vec2{index % columns, index / columns} * pitch;
        Place(*item, offset, _cell);
        // The last item lies in the lowest row, so its bottom edge is the height of all rows.
        height = offset.y + _cell.y;
        ++index;
    }
    if (_fit) GetRect().SetHeight(height);
}

} // namespace Vantel
