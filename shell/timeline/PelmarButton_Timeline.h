#pragma once

#include "engine/canvas/Image.h"
#include "shell/catalogue/ExperienceData.h"
#include "ui/buttons/PelmarButton.h"

namespace Pelmar::UI {

/// One entry of the timeline. A locked one is a disabled button. In every frame it asks how near the middle it is, and
/// grows and lights up accordingly.
class PelmarButton_Timeline final : public PelmarButton {
public:
    // The parameters that its graph has beyond a button's.
    static constexpr std::string_view AnimatorContent = "NumTimelineContent";
    static constexpr std::string_view ActiveString = "IsInactive";
    static constexpr std::string_view PositionString = "IsRight";

    static constexpr std::string_view Greyscale = "_Greyscale";
    /// By how much it has grown in the middle.
    static constexpr float ScaleSize = 0.05f;

    static void Describe(Vantel::Type<PelmarButton_Timeline>& type);

    /// A record with "Dumb" in its name makes a placeholder.
    void Setup(Vantel::Shared<ExperienceData> data, bool locked);
    void Cleanup();
    /// From 0, half a slot or more from the middle, to 1.
    void ScaleUp(float size);
    const Vantel::Shared<ExperienceData>& Data() const { return _data; }

    bool IsInactive() const { return _isInactive; }
    bool IsRight() const { return _isRight; }
    ExperienceType TimelineContent() const { return _timelineContent; }
    void SetTimelineContent(ExperienceType content);
    /// These write only the graph's parameter, which the next step overwrites.
    void SetIsInactive(bool value);
    void SetIsRight(bool value);

    /// With its rectangle, the callback for its nearness, and its record.
    Vantel::Event<Vantel::Handle<Vantel::RectTransform>, std::function<void(float)>, Vantel::Shared<ExperienceData>>
        Evt_CheckRect;

private:
    void RefreshAnimatorFlags() override;
    const Vantel::Handle<Vantel::Image>& IconFor(ExperienceType type) const;

    Vantel::Handle<Vantel::Image> _icon3DoF;
    Vantel::Handle<Vantel::Image> _icon6DoF;
    Vantel::Handle<Vantel::Image> _iconEvent;
    std::vector<Vantel::Handle<Vantel::Image>> _itemsToFade;   ///< Opaque in the middle.
    std::vector<Vantel::Handle<Vantel::Image>> _itemsToFadeIn; ///< Clear in the middle.
    std::vector<Vantel::Handle<Vantel::Graphic>> _greyScales;
    Vantel::Handle<Vantel::Transform> _contentTransform;

    Vantel::Shared<ExperienceData> _data;
    ExperienceType _timelineContent = ExperienceType::None;
    bool _isLoaded = false;
    bool _isInactive = false;
    bool _isRight = false;
};

} // namespace Pelmar::UI
