#include "core/results/Error.h"

#include <array>

#include "engine/runtime/Log.h"

namespace Pelmar {
namespace {

struct Kind {
    std::string_view Name;
    std::string_view Text;
};

/// In the order of `ErrorType`.
constexpr auto Kinds = std::to_array<Kind>({
    {"None", ""},
    {"NoInternet", "No Internet"},
    {"BadJSON", "Couldn't Read JSON"},
    {"JSONReadTimeout", "Timed out (>2) reading JSON"},
    {"BadFile", "Couldn't Open File"},
    {"BadGIF", ""},
    {"ConnectionTimedOut", ""},
    {"InsufficientDiskSpace", "Not Enough DiskSpace to save "},
    {"UnhandledCompressionFormat", "This file compression format is not supported"},
    {"AppOutOfDate", "The AppVersion does not match the Server AppVersion"},
    {"CriticalFail", ""},
    {"InvalidType", "This file type is not supported"},
    {"WebRequestFailed", ""},
    {"InvalidState", "The result is in an invalid state (e.g. null)"},
    {"DoesNotExist", "The value expected does not exist"},
    {"MissingDependency", "Unable to find required dependency"},
    {"InvalidAccess", "Unable to access source"},
    {"AlreadyExists", "The resource already exists"},
    {"VersionMismatch", "The Data Version does not match the Server Data Version"},
    {"Canceled", "The operation was canceled"},
});
static_assert(Kinds.size() == static_cast<size_t>(ErrorType::Canceled) + 1);

std::string Framed(std::string_view prefix, std::string_view text, std::string_view suffix) {
    return fmt::format("{}{}{}{}{}", prefix, prefix.empty() ? "" : " ", text, suffix.empty() ? "" : " ", suffix);
}

} // namespace

std::string NameOf(ErrorType type) {
    const auto index = static_cast<size_t>(type);
    return index < Kinds.size() ? std::string(Kinds[index].Name) : std::to_string(static_cast<int>(type));
}

std::string_view StandardText(ErrorType type) {
    const auto index = static_cast<size_t>(type);
    return index < Kinds.size() ? Kinds[index].Text : "";
}

Error::Error(Pelmar::ErrorType errorType, std::string_view prefix, std::string_view suffix) {
    SetError(errorType, prefix, suffix);
}

void Error::SetError(Pelmar::ErrorType errorType, std::string_view prefix, std::string_view suffix) {
    ErrorType = errorType;
    _errorMsg = Framed(prefix, StandardText(errorType), suffix);
}

Error& Error::AddInfo(std::string_view prefix, std::string_view suffix) {
    _errorMsg = Framed(prefix, _errorMsg, suffix);
    return *this;
}

void Error::MarkObjectMissing() {
    SetError(Pelmar::ErrorType::InvalidState, "Object is null but Error is None ");
}

std::string Error::Log(std::string_view prefix, std::string_view suffix) const {
    if (!WasThrown()) return {};
    const std::string text = Framed(prefix, NameOf(ErrorType) + " " + _errorMsg, suffix);
    Vantel::Log::Error("{}", text);
    return text;
}

} // namespace Pelmar
