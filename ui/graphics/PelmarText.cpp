/*
 * Sets a text from its key on every enabling, so a changed translation shows the next time it is
 * enabled.
 */
#include "ui/graphics/PelmarText.h"

#include "content/localization/LocalizationService.h"
#include "core/twins/VenturisCopy.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void LocalizedText<Copy>::Describe(Type<LocalizedText>& type) {
    type.template Base<Text>();
    type.Field("LocalizationKey", &LocalizedText::LocalizationKey);
}

template <class Copy>
void LocalizedText<Copy>::OnEnable() {
    Text::OnEnable();
    // Set before the key is checked, so a text without one counts as well.
    _localized = true;
    if (LocalizationKey.empty()) return;
    // Kept once found; until then every enabling tries again.
    if (!_localizationService) _localizationService = Service<Copy>::template Get<LocalizationService<Copy>>();
    if (_localizationService) SetText(_localizationService->Get(LocalizationKey));
}

template class LocalizedText<HostCopy>;
template class LocalizedText<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

VANTEL_TYPE(Pelmar::UI::PelmarText);
