#pragma once

#include "engine/canvas/layout/LayoutRule.h"

namespace Vantel {

/// Sizes its rectangle to the first text on or below its object: the height, unless told otherwise.
class TextFitter final : public LayoutRule {
public:
    static void Describe(Type<TextFitter>& type);

private:
    void Apply() override;

    bool _width = false;
    bool _height = true;
    Vec2 _padding; ///< Added to the text's size.
};

} // namespace Vantel
