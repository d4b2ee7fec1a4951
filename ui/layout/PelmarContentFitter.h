#pragma once

#include "ui/PelmarUIAsset.h"

namespace Pelmar::UI {

/// Keeps its rectangle as high, or as wide, as the listed rectangles together. Those that are gone do not count.
class PelmarContentFitter : public PelmarUIAsset {
public:
    using Elements = std::vector<Vantel::Handle<Vantel::RectTransform>>;

    static void Describe(Vantel::Type<PelmarContentFitter>& type);

    bool FitHorizontal = false;
    Elements HorizontalContentElements;
    int HorizontalMinSize = 0;
    int HorizontalPadding = 0;

    bool FitVertical = false;
    Elements VerticalContentElements;
    int VerticalMinSize = 0;
    int VerticalPadding = 0;

private:
    void OnStep() override;
    void Fit(int axis, const Elements& elements, int minSize, int padding);
};

} // namespace Pelmar::UI
