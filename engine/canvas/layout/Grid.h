#pragma once

#include "engine/canvas/layout/LayoutRule.h"

namespace Vantel {

/// Puts its active children into equal cells, row by row from the top, with the block centred across its width.
class Grid final : public LayoutRule {
public:
    static void Describe(Type<Grid>& type);

private:
    void Apply() override;

    int _columns = 3;
    Vec2 _cell{100};
    Vec2 _spacing;
    bool _fit = false; ///< Makes its own rectangle as high as the rows.
};

} // namespace Vantel
