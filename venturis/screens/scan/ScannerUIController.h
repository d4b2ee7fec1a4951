#pragma once

#include "engine/animation/Animator.h"
#include "media/twins/Audio.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// Looks for the image target while it is open. Finding it makes every visible droid available.
class ScannerUIController final : public UIController {
public:
    static void Describe(Vantel::Type<ScannerUIController>& type);

    void SetScanLineVisible(bool on) { _scanLineVisible = on; }
    /// For the tracking service's event. Only the first call of a visit counts.
    void OnTrackingFound();

    Vantel::Event<> onScanSuccess;

private:
    void Setup() override;
    void OnVisible() override { _scanLineVisible = true; }
    void Cleanup() override;
    void OnLateStep() override { SetScanLineVisibility(_scanLineVisible); }

    void SetScanLineVisibility(bool visible) { _anim->SetBool("ScanLineVisible", visible); }

    SFXType _successSfx = SFXType::None;
    bool _scanLineVisible = false;
    bool _scannedSuccess = false;
    Vantel::Handle<Vantel::Animator> _anim;
};

/// Tells of the scan. It is all looks.
class ScanSuccessUIController final : public UIController {
    void Setup() override {}
    void OnVisible() override {}
    void Cleanup() override {}
};

} // namespace Pelmar::Venturis
