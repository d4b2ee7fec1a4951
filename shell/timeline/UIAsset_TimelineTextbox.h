/*
 * Passes texts, colour, height and opacity straight to the card's parts and keeps no copies, so
 * GetHeader reads what the text itself holds. The handles registered in Describe must be filled
 * before any of these calls.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/layout/PelmarTargetAnchor.h"

namespace Pelmar {

/// The card beside the timeline that describes the entry nearest the middle.
class UIAsset_TimelineTextbox final : public UI::PelmarUIAsset {
public:
    static void Describe(Vantel::Type<UIAsset_TimelineTextbox>& type);

    // TimelineScroller fetches this anchor once and sets its padding to make room for an event's
    // divider.
    Vantel::Handle<UI::PelmarTargetAnchor> GetDescriptionRect() const {
        return _description->GetComponent<UI::PelmarTargetAnchor>();
    }
    const std::string& GetHeader() const { return _header->GetText(); }
    void SetHeader(std::string text) { _header->SetText(std::move(text)); }
    void SetDescription(std::string text) { _description->SetText(std::move(text)); }
    /// Of the outline.
    void SetColor(Vantel::Color color) { _outlineColor->SetColor(color); }
    // TimelineScroller passes a share of the full height, such as 5 out of 10 at a nearness of
    // 0.5.
    void SetMaskSize(float size) { _mask->SetHeight(size); }
    void SetMaskYPosition(float y);
    // This is opacity: 0 hides the card and 1 shows it fully.
    void SetTextboxTransparency(float percent) { _canvasGroup->SetAlpha(percent); }
    /// In world space.
    void MoveYPosition(float y);

private:
    Vantel::Handle<Vantel::Text> _header;
    Vantel::Handle<Vantel::Text> _description;
    Vantel::Handle<Vantel::CanvasGroup> _canvasGroup;
    Vantel::Handle<Vantel::Image> _outlineColor;
    Vantel::Handle<Vantel::RectTransform> _mask;
};

} // namespace Pelmar
