/*
 * Derives empty final types from shared widgets, so that this namespace has distinct ones to
 * register. Four of them pass VenturisCopy to a template, which selects the matching WidgetKit;
 * the other three extend plain classes.
 */
#pragma once

#include "ui/buttons/PelmarToggleGroup.h"
#include "ui/dragging/PelmarSlider.h"
#include "ui/graphics/PelmarImage.h"
#include "ui/graphics/PelmarText.h"
#include "ui/graphics/UICircleModifier.h"
#include "ui/layout/PelmarContentFitter.h"
#include "ui/layout/PelmarTargetAnchor.h"
#include "ui/twins/WidgetKit.h"

// The widgets that differ from the host's only in whose services and buttons they use.
namespace Pelmar::Venturis {

using UI::AnchorEdge;
using UI::PelmarUIAsset;

class PelmarText final : public Common::LocalizedText<VenturisCopy> {};
class PelmarImage final : public Common::LocalizedImage<VenturisCopy> {};
class PelmarSlider final : public Common::ToggleSlider<VenturisCopy> {};
class PelmarToggleGroup final : public Common::ToggleGroup<VenturisCopy> {};
class PelmarContentFitter final : public UI::PelmarContentFitter {};
class PelmarTargetAnchor final : public UI::PelmarTargetAnchor {};
// The leading :: names the global class; without it the name would mean the class being declared.
class UICircleModifier final : public ::UICircleModifier {};

} // namespace Pelmar::Venturis
