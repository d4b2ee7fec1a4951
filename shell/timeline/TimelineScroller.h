#pragma once

#include "engine/canvas/Image.h"
#include "shell/catalogue/ExperienceData.h"
#include "ui/dragging/PelmarScroller.h"

namespace Pelmar {

class UIAsset_TimelineTextbox;

namespace UI {
class PelmarContentFitter;
class PelmarTargetAnchor;
} // namespace UI

namespace Services {
class AudioService;
class LocalizationService;
} // namespace Services

/// Scrolls the timeline, and springs to rest with one entry in the middle. That entry colours the centre line, and is
/// described in the text box on the side opposite to it.
class TimelineScroller final : public UI::PelmarScroller {
public:
    /// What one entry takes of the content's height.
    static constexpr float SlotHeight = 512;

    static void Describe(Vantel::Type<TimelineScroller>& type);

    /// Tells `onComplete` how near the middle the entry is, from 0 to 1.
    void Evt_CheckRectTransform(const Vantel::Handle<Vantel::RectTransform>& entry,
                                const std::function<void(float)>& onComplete,
                                const Vantel::Shared<ExperienceData>& data);
    /// `lerpNumber` is the share that the colour of the last call's kind keeps.
    void ChangeLineColor(ExperienceType nextType, float lerpNumber);
    void SetTextboxes(const Vantel::Shared<ExperienceData>& data, float percent);
    static float CheckOffset(float position, const Vantel::Shared<ExperienceData>& /*data*/) { return position; }

private:
    /// How far from the middle an entry counts as near.
    static constexpr float _halfTimelineButtonOffset = SlotHeight / 2;
    static constexpr float _maskHeightForExperience = 10;
    static constexpr float _maskHeightForEvent = 22;

    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    float SnapTarget(float position) const;
    Vantel::Color ColorOf(ExperienceType type) const;
    void LayOutTextbox(bool left, bool isExperience);

    std::vector<Vantel::Handle<Vantel::Image>> _centerLines;
    Vantel::Color _6dofColor = Vantel::Color32{0, 163, 224, 255}.ToColor();
    Vantel::Color _3dofColor = Vantel::Color32{255, 204, 0, 255}.ToColor();
    Vantel::Color _eventColor = Vantel::Color32{183, 183, 183, 255}.ToColor();
    Vantel::Handle<Vantel::RectTransform> _scaler; ///< The view, whose middle the entries snap to.
    Vantel::Handle<UIAsset_TimelineTextbox> _leftTextbox;
    Vantel::Handle<UIAsset_TimelineTextbox> _rightTextbox;
    Vantel::Handle<Vantel::RectTransform> _leftEventDivider;
    Vantel::Handle<Vantel::RectTransform> _rightEventDivider;

    Vantel::Handle<Services::LocalizationService> _localizationService;
    Vantel::Handle<Services::AudioService> _audioService;
    Vantel::Handle<UI::PelmarTargetAnchor> _leftAnchor;
    Vantel::Handle<UI::PelmarTargetAnchor> _rightAnchor;
    Vantel::Handle<UI::PelmarContentFitter> _leftContent;
    Vantel::Handle<UI::PelmarContentFitter> _rightContent;
    // Measured from the top of the view.
    Vantel::Vec2 _centerPosition;
    float _topCheckPosition = 0;
    float _bottomCheckPosition = 0;
    // Both outlast a rebuilding of the column.
    ExperienceType _currentType = ExperienceType::None;
    Vantel::Shared<ExperienceData> _currentData;
};

} // namespace Pelmar
