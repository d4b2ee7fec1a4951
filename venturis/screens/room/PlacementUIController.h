#pragma once

#include "core/twins/Operation.h"
#include "engine/animation/Animator.h"
#include "media/twins/Audio.h"
#include "venturis/droids/DroidModel.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

class TrakvaneService;
class VideoFeedUIController;

/// Searches for the floor and stands the selected droid on it. Each visit replaces the AR object with a fresh one,
/// which outlives the visit.
class PlacementUIController final : public UIController {
public:
    static void Describe(Vantel::Type<PlacementUIController>& type);

    /// For the plane finder's event.
    void OnFoundPlane();
    /// Throws for a droid that is neither locked nor unlocked.
    void PlaceObject();
    void PlacementBannerNext() { _placementBannerAnim->SetTrigger("DoNext"); }

    Vantel::Handle<VideoFeedUIController> videoFeedUiController;
    Vantel::Event<> OnObjectPlacedLocked;
    Vantel::Event<> OnObjectPlacedUnlocked;

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override;

    void LoadSelected(const Operation<std::vector<Vantel::Shared<DroidModel>>>& droids);

    Vantel::Handle<Vantel::Animator> _placementBannerAnim;
    SFXType _placementSfx = SFXType::None;

    Vantel::Shared<DroidModel> _selected;
    Vantel::Handle<TrakvaneService> _trakvane;
};

} // namespace Pelmar::Venturis
