#pragma once

#include <string>
#include <string_view>

#include "core/HostCopy.h"

namespace Pelmar {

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
    VersionMismatch,
    Canceled,
};

/// The member's name, or the number of a value outside the enumeration.
std::string NameOf(ErrorType type);
/// The fixed English text of a kind of error, empty for some.
std::string_view StandardText(ErrorType type);

/// What a failing operation reports: a kind, and its standard text framed by the caller's own. `None` is success.
/// Code for both copies writes `Error(type, info)` and `AddInfo(info)`, and each copy puts the text on its own side.
class Error {
public:
    Error(Pelmar::ErrorType errorType = Pelmar::ErrorType::None, std::string_view prefix = {},
          std::string_view suffix = {});

    void SetError(Pelmar::ErrorType errorType, std::string_view prefix = {}, std::string_view suffix = {});
    /// Frames the message again, with a blank between it and each text that is not empty.
    Error& AddInfo(std::string_view prefix, std::string_view suffix = {});
    /// What becomes of a `None` error that comes without the promised object.
    void MarkObjectMissing();

    const std::string& ErrorMsg() const { return _errorMsg; }
    bool WasThrown() const { return ErrorType != Pelmar::ErrorType::None; }
    /// Logs the kind and the message as an error, and returns that text. Does nothing for `None`.
    std::string Log(std::string_view prefix = {}, std::string_view suffix = {}) const;

    Pelmar::ErrorType ErrorType = Pelmar::ErrorType::None;

private:
    std::string _errorMsg;
};

} // namespace Pelmar
