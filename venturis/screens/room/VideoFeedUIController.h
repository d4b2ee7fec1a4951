#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// Drives the look of the camera's picture. Other screens set its state machine's parameters, the machine animates
/// the greyness, and this passes that on to the picture's material.
class VideoFeedUIController final : public UIController {
public:
    static void Describe(Vantel::Type<VideoFeedUIController>& type);

    int VideoFeedVisibility() const { return Machine().GetInt("VideoFeedVisible"); }
    void SetVideoFeedVisibility(int visibility) { Machine().SetInt("VideoFeedVisible", visibility); }
    bool VideoFeedNormalColor() const { return Machine().GetBool("VideoFeedNormalColor"); }
    void SetVideoFeedNormalColor(bool normal) { Machine().SetBool("VideoFeedNormalColor", normal); }

private:
    void Setup() override {}
    void OnVisible() override {}
    void Cleanup() override {}
    void OnLateStep() override { _burnGreyScaleMat->SetFloat("_Greyscale", _arFeedGreyScaleFactor); }

    /// Looked up when needed, since another screen may be set up before this one.
    Vantel::Animator& Machine() const { return *GetComponent<Vantel::Animator>(); }

    float _arFeedGreyScaleFactor = 0;
    Vantel::Shared<Vantel::Material> _burnGreyScaleMat;
};

} // namespace Pelmar::Venturis
