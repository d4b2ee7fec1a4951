#pragma once

#include "engine/animation/Animator.h"
#include "engine/runtime/StoredSettings.h"
#include "shell/app/ShellEnums.h"

namespace Pelmar {

/// The state that `MobileApp` keeps outside itself. What is on the screen lives in the parameters of the state graph on
/// the same object, and what outlasts a run lives in the stored settings. No property has a copy here.
class MobileAppProperties : public Vantel::Component {
public:
    MobileAppState AppState() const { return Read<MobileAppState>("NumAppState"); }
    void SetAppState(MobileAppState value) { Write("NumAppState", value); }
    /// These three are `None` outside a transition that has a style.
    MobileAppState PreviousAppState() const { return Read<MobileAppState>("NumPreviousAppState"); }
    void SetPreviousAppState(MobileAppState value) { Write("NumPreviousAppState", value); }
    Pelmar::TransitionStyle TransitionStyle() const { return Read<Pelmar::TransitionStyle>("NumTransitionStyle"); }
    void SetTransitionStyle(Pelmar::TransitionStyle value) { Write("NumTransitionStyle", value); }
    Pelmar::Background NextBackground() const { return Read<Pelmar::Background>("NumNextBackground"); }
    void SetNextBackground(Pelmar::Background value) { Write("NumNextBackground", value); }

    Pelmar::Background Background() const { return Read<Pelmar::Background>("NumBackground"); }
    void SetBackground(Pelmar::Background value) { Write("NumBackground", value); }
    Pelmar::AspectRatio AspectRatio() const { return Read<Pelmar::AspectRatio>("NumAspectRatio"); }
    void SetAspectRatio(Pelmar::AspectRatio value) { Write("NumAspectRatio", value); }
    Pelmar::TonvoDevice TonvoDevice() const { return Read<Pelmar::TonvoDevice>("NumTonvoDevice"); }
    void SetTonvoDevice(Pelmar::TonvoDevice value) { Write("NumTonvoDevice", value); }
    bool IsTonvoConnected() const { return TonvoDevice() != TonvoDevice::Unknown; }

    // An overlay keeps its content when it is hidden, so that it can fade out.
    Pelmar::Foreground Foreground() const { return Read<Pelmar::Foreground>("NumForeground"); }
    void SetForeground(Pelmar::Foreground value) { Write("NumForeground", value); }
    Pelmar::PopupContent PopupContent() const { return Read<Pelmar::PopupContent>("NumPopupContent"); }
    void SetPopupContent(Pelmar::PopupContent value) { Write("NumPopupContent", value); }
    Pelmar::BannerContent BannerContent() const { return Read<Pelmar::BannerContent>("NumBannerContent"); }
    void SetBannerContent(Pelmar::BannerContent value) { Write("NumBannerContent", value); }
    Pelmar::HeaderContent HeaderContent() const { return Read<Pelmar::HeaderContent>("NumHeaderContent"); }
    void SetHeaderContent(Pelmar::HeaderContent value) { Write("NumHeaderContent", value); }
    Pelmar::HamnavContent HamnavContent() const { return Read<Pelmar::HamnavContent>("NumHamnavContent"); }
    void SetHamnavContent(Pelmar::HamnavContent value) { Write("NumHamnavContent", value); }

    bool IsForegroundEnabled() const { return _animator->GetBool("IsForegroundEnabled"); }
    void SetIsForegroundEnabled(bool value) { _animator->SetBool("IsForegroundEnabled", value); }
    bool IsBannerEnabled() const { return _animator->GetBool("IsBannerEnabled"); }
    void SetIsBannerEnabled(bool value) { _animator->SetBool("IsBannerEnabled", value); }
    bool IsPopupEnabled() const { return _animator->GetBool("IsPopupEnabled"); }
    void SetIsPopupEnabled(bool value) { _animator->SetBool("IsPopupEnabled", value); }
    bool IsLinkPopupEnabled() const { return _animator->GetBool("IsLinkPopupEnabled"); }
    void SetIsLinkPopupEnabled(bool value) { _animator->SetBool("IsLinkPopupEnabled", value); }
    bool IsHeaderEnabled() const { return _animator->GetBool("IsHeaderEnabled"); }
    void SetIsHeaderEnabled(bool value) { _animator->SetBool("IsHeaderEnabled", value); }
    bool IsInTransition() const { return _animator->GetBool("IsInTransition"); }
    void SetIsInTransition(bool value) { _animator->SetBool("IsInTransition", value); }
    bool IsTonvoConnectVisible() const { return _animator->GetBool("IsTonvoConnectVisible"); }
    void SetIsTonvoConnectVisible(bool value) { _animator->SetBool("IsTonvoConnectVisible", value); }
    bool IsCollectionTrayVisible() const { return _animator->GetBool("IsCollectionTrayVisible"); }
    void SetIsCollectionTrayVisible(bool value) { _animator->SetBool("IsCollectionTrayVisible", value); }
    bool IsHamnavVisible() const { return _animator->GetBool("IsHamnavVisible"); }
    void SetIsHamnavVisible(bool value) { _animator->SetBool("IsHamnavVisible", value); }
    bool IsBtsVisible() const { return _animator->GetBool("IsBtsVisible"); }
    void SetIsBtsVisible(bool value) { _animator->SetBool("IsBtsVisible", value); }
    bool IsTimelineControlsVisible() const { return _animator->GetBool("IsTimelineControlsVisible"); }
    void SetIsTimelineControlsVisible(bool value) { _animator->SetBool("IsTimelineControlsVisible", value); }
    bool Is6DoFMenu() const { return _animator->GetBool("Is6DoFMenu"); }
    void SetIs6DoFMenu(bool value) { _animator->SetBool("Is6DoFMenu", value); }
    bool IsScanningFloor() const { return _animator->GetBool("IsScanningFloor"); }
    void SetIsScanningFloor(bool value) { _animator->SetBool("IsScanningFloor", value); }
    /// The phone's AR follows its turns but not its steps, and the scene stays before the user, who is then told so.
    bool IsArTurnOnly() const { return _animator->GetBool("IsArTurnOnly"); }
    void SetIsArTurnOnly(bool value) { _animator->SetBool("IsArTurnOnly", value); }
    /// The last search for the wearable ran out without a connection, which the connect popup then says.
    bool IsTonvoNotFound() const { return _animator->GetBool("IsTonvoNotFound"); }
    void SetIsTonvoNotFound(bool value) { _animator->SetBool("IsTonvoNotFound", value); }

    // A stored flag is set while its key is there. Writing true stores the key, and writing false does nothing.
    bool IsFirstRun() const { return !IsStored("FirstRunPassed"); }
    /// True ends the first run.
    void SetIsFirstRun(bool value) { Store("FirstRunPassed", value); }
    bool AskedForCameraPermission() const { return IsStored("AskedForCameraPermission"); }
    void SetAskedForCameraPermission(bool value) { Store("AskedForCameraPermission", value); }
    bool AskedForLocationPermission() const { return IsStored("AskedForLocationPermission"); }
    void SetAskedForLocationPermission(bool value) { Store("AskedForLocationPermission", value); }
    bool Ran3DoFExperience() const { return IsStored("Ran3DoFExperience"); }
    void SetRan3DoFExperience(bool value) { Store("Ran3DoFExperience", value); }
    bool Ran6DoFExperience() const { return IsStored("Ran6DoFExperience"); }
    void SetRan6DoFExperience(bool value) { Store("Ran6DoFExperience", value); }

protected:
    Vantel::Handle<Vantel::Animator> _animator;

private:
    static bool IsStored(std::string_view key) { return Vantel::StoredSettings::Has(key); }

    static void Store(std::string_view key, bool value) {
        if (value) Vantel::StoredSettings::SetInt(key, 0);
    }

    template <class Enum>
    Enum Read(std::string_view parameter) const {
        return static_cast<Enum>(_animator->GetInt(parameter));
    }

    template <class Enum>
    void Write(std::string_view parameter, Enum value) {
        _animator->SetInt(parameter, static_cast<int>(value));
    }
};

} // namespace Pelmar
