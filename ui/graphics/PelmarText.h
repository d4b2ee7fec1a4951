#pragma once

#include "core/HostCopy.h"
#include "engine/canvas/Text.h"

namespace Pelmar::Common {

template <class Copy>
class LocalizationService;

/// A text that looks its key up each time that it is enabled. Without a key or a localisation service it stays as it
/// is.
template <class Copy>
class LocalizedText : public Vantel::Text {
public:
    static void Describe(Vantel::Type<LocalizedText>& type);

    /// True once it has been enabled.
    bool Localized() const { return _localized; }

    std::string LocalizationKey;

protected:
    void OnEnable() override;

private:
    Vantel::Handle<LocalizationService<Copy>> _localizationService;
    bool _localized = false;
};

} // namespace Pelmar::Common

namespace Pelmar::UI {

class PelmarText final : public Common::LocalizedText<HostCopy> {};

} // namespace Pelmar::UI
