#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/localization/Culture.h"
#include "core/HostCopy.h"

namespace Pelmar::Common {

/// The current language of one framework copy, for the whole process. It starts as the device's. Main thread only.
template <class Copy>
class Language {
public:
    Language() = delete;

    static constexpr std::string_view Default = "en-us";

    /// Exactly as it was set.
    static std::string Current();
    /// A code that has no culture gets that of `Default`.
    static void SetCurrent(std::string code);
    static std::optional<Pelmar::Culture> Culture();

    /// Unlike the getters, this does not decide the language.
    static bool IsLanguageSet() { return _current.has_value(); }
    static void InitLanguageAndCulture();

    /// The code of the engine's system language, or `Default` for one that the app does not tell apart.
    static std::string System();
    /// As the system plug-in reports it: "en_US" gives "en-US".
    static std::optional<std::string> GetNativeOSLanguage();
    /// A code that is none is logged.
    static std::optional<Pelmar::Culture> GetCulture(std::string_view code);

private:
    static std::optional<std::string> _current;
    static std::optional<Pelmar::Culture> _culture;
};

extern template class Language<HostCopy>;

} // namespace Pelmar::Common

namespace Pelmar {
using Language = Common::Language<HostCopy>;
}
