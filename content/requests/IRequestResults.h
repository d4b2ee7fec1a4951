#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/Callbacks.h"
#include "content/requests/TypedRequest.h"
#include "core/results/Error.h"
#include "core/results/NotSupported.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/TypeInfo.h"

// What a caller sees of a finished request. A failed one is no exception: its getters give empty values. Asking for a
// type that a getter does not know throws `NotSupported`.

namespace Pelmar::Common {

template <class Copy>
class IRequestResult {
public:
    virtual ~IRequestResult() = default;

    /// Worked out anew at each call, so frame a copy of your own.
    virtual typename Copy::Error Error() const = 0;
    bool Success() const { return !Error().WasThrown(); }

protected:
    /// For a result without an error.
    virtual const TypedRequest& Finished() const = 0;
};

template <class Copy>
class IHeaderRequestResult : public virtual IRequestResult<Copy> {
public:
    /// As a `std::string` or an `int`. A header that is missing is logged, and gives the default value.
    template <class T>
    T GetHeader(const std::string& header) const {
        const std::optional<std::string> value = FindHeader(header);
        if (!value) return {};
        if constexpr (std::is_same_v<T, std::string>) return *value;
        if constexpr (std::is_same_v<T, int>) {
            if (const std::optional<int> number = ParseInt(*value)) return *number;
        }
        throw NotSupported("Requested incorrect type for header [" + header + "]: " + Vantel::TypeName(typeid(T)));
    }

private:
    std::optional<std::string> FindHeader(const std::string& header) const;
    static std::optional<int> ParseInt(std::string_view text);
};

template <class Copy>
class IApiRequestResult : public virtual IHeaderRequestResult<Copy> {
public:
    /// As a `std::string` or `Bytes`.
    template <class T>
    T GetPayload() const {
        if (!this->Success()) return {};
        if constexpr (std::is_same_v<T, std::string>) return this->Finished().Web().Text();
        if constexpr (std::is_same_v<T, Vantel::Bytes>) return this->Finished().Web().Body();
        throw NotSupported("Unable to handle data type: " + Vantel::TypeName(typeid(T)));
    }
};

template <class Copy>
class IFileRequestResult : public virtual IRequestResult<Copy> {
public:
    /// Where the redirects ended.
    virtual std::string URL() const = 0;
    /// The body of the answer, whatever its status.
    virtual const Vantel::Bytes& Data() const = 0;

    /// Whether `GetFile<T>` hands over without throwing: always after a failure, and for `Bytes` and a `TextAsset`. A
    /// download that joined one in flight of the same URL has that one's kind.
    template <class T>
    bool HasFileOf() const {
        return DownloadKindOf<T> == DownloadKind::Plain || !this->Success() ||
               this->Finished().Kind() == DownloadKindOf<T>;
    }

    /// As `Bytes` or a `TextAsset`, or as the `Texture`, `AudioClip` or `Bundle` that the download was made for.
    template <class T>
    Content<T> GetFile() const {
        if (!this->Success()) return {};
        if constexpr (std::is_same_v<T, Vantel::Bytes>) return Data();
        if constexpr (std::is_same_v<T, Vantel::TextAsset>) return Vantel::MakeShared<T>(Data());
        if constexpr (DownloadKindOf<T> != DownloadKind::Plain) {
            return this->Finished().template Decoded<T>();
        } else {
            throw NotSupported("Unsupported asset of type: " + Vantel::TypeName(typeid(T)));
        }
    }
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using IHeaderRequestResult = Common::IHeaderRequestResult<HostCopy>;
using IApiRequestResult = Common::IApiRequestResult<HostCopy>;
using IFileRequestResult = Common::IFileRequestResult<HostCopy>;

} // namespace Pelmar::Services
