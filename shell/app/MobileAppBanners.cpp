#include <algorithm>

#include "core/records/Config.h"
#include "engine/runtime/Clock.h"
#include "shell/app/MobileApp.h"
#include "shell/app/PanelRefs.h"

using namespace Vantel;

namespace Pelmar {

Routine MobileApp::ShowBanner(Pelmar::BannerContent content) {
    if (IsBannerEnabled()) {
        const bool known = content == BannerContent() || std::ranges::count(_bannerQueue, content) > 0;
        if (!known) _bannerQueue.push_back(content);
        co_return;
    }

    SetBannerContent(content);
    _panelRefs->Banners().LoadBanner(content);
    SetIsBannerEnabled(true);
    // The other banners follow something that had a sound of its own.
    if (content == BannerContent::ContentLocked || content == BannerContent::NoInternet) {
        PlaySound(SFX::UI_Banner_Positive);
    }

    for (float time = 0; IsBannerEnabled() && time <= Config::BannerUptime; time += Clock::FrameTime()) {
        co_await NextFrame{};
    }
    SetIsBannerEnabled(false);

    if (!_bannerQueue.empty()) co_await Seconds{OverlayFadeTime};
    // Another banner may have come and gone during the wait, and taken what was queued.
    if (_bannerQueue.empty()) co_return;
    const Pelmar::BannerContent next = _bannerQueue.front();
    _bannerQueue.pop_front();
    StartRoutine(ShowBanner(next));
}

void MobileApp::OverrideBanner(Pelmar::BannerContent newBanner) {
    SetIsBannerEnabled(false);
    Utils::JobQueue(EndOfFrame{}, WhileAlive([this, newBanner] { StartRoutine(ShowBanner(newBanner)); })).RunJobs();
}

} // namespace Pelmar
