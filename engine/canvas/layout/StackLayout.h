#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/layout/LayoutRule.h"

namespace Vantel {

/// Lines up its active children, each at its own length, from the left or from the top.
class StackLayout : public LayoutRule {
public:
    static void Describe(Type<StackLayout>& type);

protected:
    explicit StackLayout(int axis) : _axis(axis) {}

private:
    void Apply() override;

    int _axis;
    float _spacing = 0;
    Vec4 _padding; ///< Left, bottom, right, top.
    Alignment _alignment = Alignment::Center;
    bool _fill = false; ///< Stretches the children across the line.
    bool _fit = false;  ///< Makes its own rectangle as long as the line.
};

class Row final : public StackLayout {
public:
    Row() : StackLayout(0) {}
};

class Column final : public StackLayout {
public:
    Column() : StackLayout(1) {}
};

} // namespace Vantel
