#pragma once

#include "ui/PelmarUIAsset.h"

namespace Pelmar::UI {

enum class AnchorEdge { None, Top, Bottom };

/// Keeps its origin above or below that of a sibling, by that one's whole height and the padding.
class PelmarTargetAnchor : public PelmarUIAsset {
public:
    static void Describe(Vantel::Type<PelmarTargetAnchor>& type);

    UI::AnchorEdge AnchorEdge = UI::AnchorEdge::None;
    float Padding = 0;
    Vantel::Handle<Vantel::RectTransform> Target;

private:
    void OnStep() override;
};

} // namespace Pelmar::UI
