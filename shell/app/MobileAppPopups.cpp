/*
 * Shows and closes popups, speaks the instruction pages and offers links. Closing depends on the
 * content: it may exit, start or resume the experience, or go to the timeline. A link is held as a
 * localization key between the offer and the user's consent, and becomes a URL when it is opened.
 */
#include <array>

#include "content/fetch/AssetService.h"
#include "content/localization/LocalizationService.h"
#include "core/records/Config.h"
#include "engine/device/Device.h"
#include "engine/runtime/Log.h"
#include "media/audio/AudioService.h"
#include "shell/app/MobileApp.h"
#include "shell/experience/Experience.h"
#include "ui/carousel/CarouselPage.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {
namespace {

/// The page that shows the wearable is spoken for the model that is connected.
SFX WearablePageSound(TonvoDevice device) {
    switch (device) {
        case TonvoDevice::Mirak: return SFX::Instructions3DoFp2Mirak;
        case TonvoDevice::Sendra: return SFX::Instructions3DoFp2Sendra;
        // An unknown device, as when nothing is connected, gets the Orvik voice too.
        default: return SFX::Instructions3DoFp2Orvik;
    }
}

// An index outside the four pages is logged and gives `None`. Index 3 picks the last sound, while
// 4 and -1 are errors.
SFX SoundOfPage(const std::array<SFX, 4>& sounds, int index, std::string_view unexpected) {
    if (index >= 0 && index < std::ssize(sounds)) return sounds.at(index);
    Log::Error(unexpected);
    return SFX::None;
}

} // namespace

// When hiding, `content` is ignored and the previous content stays set.
void MobileApp::ShowPopup(bool visible, Pelmar::PopupContent content) {
    SetIsPopupEnabled(visible);
    if (!visible) return ReportPopupHidden();
    SetPopupContent(content);
    ReportPopupShown();
}

void MobileApp::HandlePopupClose() {
    switch (PopupContent()) {
        case PopupContent::LocationRequest:
        case PopupContent::LocationDisabled:
        // These three return before the hiding below, so the popup is still up when `HandleExit`
        // runs.
        case PopupContent::TonvoConnectionFailed: return HandleExit();
        case PopupContent::Instructions3DoF: CloseInstructions(true); break;
        case PopupContent::Instructions6DoF: CloseInstructions(false); break;
        case PopupContent::EndExperience: SetNextState(MobileAppState::Timeline, TransitionStyle::FadeRight); break;
        default: break;
    }
    ShowPopup(false);
}

void MobileApp::CloseInstructions(bool is3DoF) {
    Service::Get<AudioService>()->StopChannel(SFXChannel::Instructions);
    // The stored flag tells a first viewing from a later one. The first time, closing the
    // instructions starts the experience with `FirstPlay`; when they are reopened from the menu,
    // it resumes what the menu paused.
    if (is3DoF ? Ran3DoFExperience() : Ran6DoFExperience()) return ResumeExperience();

    if (const Handle<Experience> experience = CurrentExperience()) experience->FirstPlay();
    if (is3DoF) {
        SetRan3DoFExperience(true);
    } else {
        SetRan6DoFExperience(true);
    }
}

void MobileApp::ButtonEvt_Popup_Replay() {
    // Hides the popup directly, because `HandlePopupClose` would leave for the timeline at the end
    // of an experience.
    ShowPopup(false);
    if (const Handle<Experience> experience = CurrentExperience()) experience->Reset();
}

void MobileApp::Instructions3DoFEvt_BroughtToFront(const Shared<UI::PelmarCarousel_PageData>& page) {
    const auto prebuilt = page.As<PelmarCarousel_PrebuiltPageData>();
    // The order is that of the pages. With a Sendra connected, index 2 gives
    // `Instructions3DoFp2Sendra`.
    const std::array sounds{SFX::Instructions3DoFp0, SFX::Instructions3DoFp1, WearablePageSound(TonvoDevice()),
                            SFX::Instructions3DoFp3};
    PlayInstructionsAudio(*prebuilt, SoundOfPage(sounds, prebuilt->Index, "Unexpected 3DoF instructions page"));
}

void MobileApp::Instructions6DoFEvt_BroughtToFront(const Shared<UI::PelmarCarousel_PageData>& page) {
    const auto prebuilt = page.As<PelmarCarousel_PrebuiltPageData>();
    // Where AR follows turns alone, the first two pages ask for no walking, and so do their voices.
    const bool turnOnly = IsArTurnOnly();
    const std::array sounds{turnOnly ? SFX::Instructions6DoFp0Turn : SFX::Instructions6DoFp0,
                            turnOnly ? SFX::Instructions6DoFp1Turn : SFX::Instructions6DoFp1, SFX::Instructions6DoFp2,
                            SFX::Instructions6DoFp3};
    PlayInstructionsAudio(*prebuilt, SoundOfPage(sounds, prebuilt->Index, "Unexpected 6DoF instructions page"));
}

void MobileApp::PlayInstructionsAudio(const PelmarCarousel_PrebuiltPageData& page, SFX sfx) {
    const Handle<Animator> animator = page.Page->GetComponent<Animator>();
    // The animator counts pages from one, so index 0 becomes state 1.
    animator->SetInt("NumState", page.Index + 1);
    animator->SetTrigger("DoReset");
    // Silences the page before, whose voice may still be running when the user swipes on.
    Service::Get<AudioService>()->StopChannel(SFXChannel::Instructions);
    PlaySound(sfx);
}

void MobileApp::ButtonEvt_Popup_Tonvo_Shop() {
    OfferLink("popup-shop-tonvo-URL");
    AnalyticsEvt_Action(Config::Analytics_ShopTonvo);
}

void MobileApp::ButtonEvt_Popup_Tonvo_FAQ() {
    OfferLink("popup-shop-FAQ-link");
}

void MobileApp::OfferLink(std::string key) {
    SetIsLinkPopupEnabled(true);
    // Stores the key, not the address, so the text is looked up when the user agrees to open it.
    _linkToOpen = std::move(key);
}

void MobileApp::ButtonEvt_LinkPopup_OpenUrl() {
    OpenURL(Service::Get<LocalizationService>()->Get(_linkToOpen));
    // The popup closes even when the link could not be opened.
    SetIsLinkPopupEnabled(false);
}

void MobileApp::OpenURL(const std::string& url) {
    if (url.empty()) return Log::Error("Invalid URL");
    // Without a connection the user gets a banner instead of a browser page that cannot load.
    if (AssetService::IsConnected()) return Device::OpenUrl(url);
    StartRoutine(ShowBanner(BannerContent::NoInternet));
}

} // namespace Pelmar
