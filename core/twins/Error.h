#pragma once

#include <string>
#include <string_view>

#include "core/twins/VenturisCopy.h"

namespace Pelmar::Venturis {

/// The host's kinds without `VersionMismatch`.
enum class ErrorType : int {
    None,
    NoInternet,
    BadJSON,
    JSONReadTimeout,
    BadFile,
    BadGIF,
    ConnectionTimedOut,
    InsufficientDiskSpace,
    UnhandledCompressionFormat,
    AppOutOfDate,
    CriticalFail,
    InvalidType,
    WebRequestFailed,
    InvalidState,
    DoesNotExist,
    MissingDependency,
    InvalidAccess,
    AlreadyExists,
    Canceled,
};

std::string NameOf(ErrorType type);

/// As `Pelmar::Error`, but with one extra text, which stands after the standard one.
class Error {
public:
    Error() = default;
    explicit Error(Venturis::ErrorType errorType, std::string_view extraInfo = {});

    void SetError(Venturis::ErrorType errorType, std::string_view extraInfo = {});
    Error& AddInfo(std::string_view extraInfo);
    /// Changes the kind alone.
    void MarkObjectMissing() { ErrorType = Venturis::ErrorType::InvalidState; }

    const std::string& ErrorMsg() const { return _errorMsg; }
    bool WasThrown() const { return ErrorType != Venturis::ErrorType::None; }
    /// The blank before the suffix is always written.
    std::string Log(std::string_view prefix = {}, std::string_view suffix = {}) const;

    Venturis::ErrorType ErrorType = Venturis::ErrorType::None;

private:
    std::string _errorMsg;
};

} // namespace Pelmar::Venturis
