#pragma once

#include "core/records/SerializableDictionary.h"
#include "engine/canvas/RectTransform.h"
#include "shell/app/ShellEnums.h"

namespace Pelmar {

/// What the scene says of each screen, and the containers between which its panels and backgrounds move. The state
/// graph fades only the containers, so that any fade serves any pair of screens.
class TransitionController final : public Vantel::Component {
public:
    using Rectangle = Vantel::Handle<Vantel::RectTransform>;
    using PanelDict = SerializableDictionary<MobileAppState, Rectangle>;
    using BackgroundDict = SerializableDictionary<Background, Rectangle>;
    using BackgroundStateDict = SerializableDictionary<MobileAppState, Background>;
    using HeaderDict = SerializableDictionary<MobileAppState, HeaderContent>;

    static void Describe(Vantel::Type<TransitionController>& type);

    /// These two throw for what the scene does not map.
    Rectangle GetStatePanel(MobileAppState state) const;
    Rectangle GetBackground(Background background) const;
    /// These two give `None` then.
    Background GetBackground(MobileAppState state) const;
    HeaderContent GetHeader(MobileAppState state) const;

    Rectangle ScreenCanvas; ///< Where the panels rest.
    Rectangle CurrentPanel;
    Rectangle NextPanel;
    Rectangle BackgroundPanel; ///< Where the backgrounds rest.
    Rectangle CurrentBackground;
    Rectangle NextBackground;

private:
    BackgroundDict _backgrounds;
    BackgroundStateDict _stateBackgrounds;
    HeaderDict _headers;
    PanelDict _panels;
};

} // namespace Pelmar
