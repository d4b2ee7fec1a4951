/*
 * Sets the length of its own rectangle in every step from the summed lengths of listed ones,
 * separately for height and width. As it runs each frame, it follows elements that grow, shrink or
 * vanish.
 */
#include "ui/layout/PelmarContentFitter.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::UI {

void PelmarContentFitter::Describe(Type<PelmarContentFitter>& type) {
    type.Field("FitHorizontal", &PelmarContentFitter::FitHorizontal);
    type.Field("HorizontalContentElements", &PelmarContentFitter::HorizontalContentElements);
    type.Field("HorizontalMinSize", &PelmarContentFitter::HorizontalMinSize);
    type.Field("HorizontalPadding", &PelmarContentFitter::HorizontalPadding);
    type.Field("FitVertical", &PelmarContentFitter::FitVertical);
    type.Field("VerticalContentElements", &PelmarContentFitter::VerticalContentElements);
    type.Field("VerticalMinSize", &PelmarContentFitter::VerticalMinSize);
    type.Field("VerticalPadding", &PelmarContentFitter::VerticalPadding);
}

void PelmarContentFitter::OnStep() {
    if (FitVertical) Fit(1, VerticalContentElements, VerticalMinSize, VerticalPadding);
    if (FitHorizontal) Fit(0, HorizontalContentElements, HorizontalMinSize, HorizontalPadding);
}

void PelmarContentFitter::Fit(int axis, const Elements& elements, int minSize, int padding) {
    float sum = 0;
    for (const Handle<RectTransform>& element : elements) {
        if (element) sum += element->Size()[axis];
    }
    // The padding is added once, not per element, and the minimum applies to the total: 40 and 60
    // with a padding of 10 give 110, or 150 if that is the minimum. An empty list leaves the
    // padding or the minimum.
    GetRectTransform()->SetLength(axis, std::max<float>(minSize, sum + padding));
}

VANTEL_TYPE(PelmarContentFitter);

} // namespace Pelmar::UI
