/*
 * Prepares one banner at a time: it finds the banner's elements, makes them the fitter's first
 * vertical element and writes the text. The values that go into the text come from the setters, so
 * they must be set before LoadBanner() is called; a later change does not reach a text already
 * written.
 */
#include "shell/panels/Panel_Banners.h"

#include "content/localization/LocalizationService.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Strings.h"
#include "ui/graphics/PelmarText.h"
#include "ui/layout/PelmarContentFitter.h"

using namespace Vantel;

namespace Pelmar {

void Panel_Banners::BannerElements::Describe(Type<BannerElements>& type) {
    type.Field("RectTransform", &BannerElements::RectTransform);
    type.Field("Body", &BannerElements::Body);
}

void Panel_Banners::PanelComponents::Describe(Type<PanelComponents>& type) {
    type.Field("ContentFitter", &PanelComponents::ContentFitter);
    type.Field("Banners", &PanelComponents::Banners);
}

void Panel_Banners::Describe(Type<Panel_Banners>& type) {
    type.Field("_panel", &Panel_Banners::_panel);
}
VANTEL_TYPE(Panel_Banners);

const Panel_Banners::BannerElements& Panel_Banners::GetBanner(BannerContent banner) const {
    // Checked first so that an unmapped banner fails with its name in the message.
    if (_panel.Banners.contains(banner)) return _panel.Banners.at(banner);
    throw std::runtime_error("Can't GetBanner(), no result for [" + EnumName(banner) + "]");
}

void Panel_Banners::LoadBanner(BannerContent banner) {
    const BannerElements& elements = GetBanner(banner);
    auto& fitted = _panel.ContentFitter->VerticalContentElements;
    // The first slot is made if it is missing and overwritten otherwise, so elements after it keep
    // their places.
    if (fitted.empty()) fitted.emplace_back();
    fitted.front() = elements.RectTransform;

    Services::LocalizationService& texts = LocalizationService();
    // Puts a value in place of a marker in the localised text: with a requirement of 12, "#NODES#"
    // becomes "12".
    const auto fill = [&](std::string_view key, std::string_view placeholder, const std::string& value) {
        elements.Body->SetText(Strings::ReplaceAll(texts.Get(key), placeholder, value));
    };
    switch (banner) {
        case BannerContent::ContentLocked:
            return fill("banner-locked-body", "#NODES#", std::to_string(_unlockRequirement));
        case BannerContent::ContentUnlocked:
            // The stored experience is itself a key, so it is localised before it goes into the
            // sentence.
            return fill("banner-unlocked-body", "#SCENE#", texts.Get(_unlockedExperience));
        case BannerContent::CollectedAllBts:
            return fill("banner-collected-body", "#SCENE#", texts.Get(_completedExperience));
        case BannerContent::SelectedCharacter:
            elements.Body->LocalizationKey = texts.Get(_selectedcharacter);
            // A banner that replaces itself is not enabled again, which is when the key would be read.
            return elements.Body->SetText(elements.Body->LocalizationKey);
        // Other banners keep the text they have, but they must still be mapped and have already
        // taken the fitter's first slot.
        default: return;
    }
}

} // namespace Pelmar
