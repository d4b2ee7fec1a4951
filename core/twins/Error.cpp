#include "core/twins/Error.h"

#include <optional>

#include "core/results/Error.h"
#include "engine/runtime/Log.h"

namespace Pelmar::Venturis {
namespace {

std::optional<Pelmar::ErrorType> HostKind(ErrorType type) {
    if (type > ErrorType::Canceled) return std::nullopt;
    return type == ErrorType::Canceled ? Pelmar::ErrorType::Canceled : static_cast<Pelmar::ErrorType>(type);
}

} // namespace

std::string NameOf(ErrorType type) {
    const auto kind = HostKind(type);
    return kind ? Pelmar::NameOf(*kind) : std::to_string(static_cast<int>(type));
}

Error::Error(Venturis::ErrorType errorType, std::string_view extraInfo) {
    SetError(errorType, extraInfo);
}

void Error::SetError(Venturis::ErrorType errorType, std::string_view extraInfo) {
    const auto kind = HostKind(errorType);
    ErrorType = errorType;
    _errorMsg = kind ? StandardText(*kind) : "";
    AddInfo(extraInfo);
}

Error& Error::AddInfo(std::string_view extraInfo) {
    if (!extraInfo.empty()) _errorMsg = fmt::format("{}{}{}", _errorMsg, _errorMsg.empty() ? "" : " ", extraInfo);
    return *this;
}

std::string Error::Log(std::string_view prefix, std::string_view suffix) const {
    if (!WasThrown()) return {};
    const std::string text =
        fmt::format("{}{}{} {} {}", prefix, prefix.empty() ? "" : " ", NameOf(ErrorType), _errorMsg, suffix);
    Vantel::Log::Error("{}", text);
    return text;
}

} // namespace Pelmar::Venturis
