#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "core/files/VantelAudioType.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"

namespace Vantel {
class AudioClip;
class Bundle;
class Texture;
} // namespace Vantel

namespace Pelmar::Common {

/// What the body of an answer is decoded into.
enum class DownloadKind { Plain, Texture, AudioClip, Bundle };

template <class T>
constexpr DownloadKind DownloadKindOf = std::is_same_v<T, Vantel::Texture>     ? DownloadKind::Texture
                                        : std::is_same_v<T, Vantel::AudioClip> ? DownloadKind::AudioClip
                                        : std::is_same_v<T, Vantel::Bundle>    ? DownloadKind::Bundle
                                                                               : DownloadKind::Plain;

/// A web request and the asset that is made of its answer. Every caller who joined it, and every result, shares it.
class TypedRequest {
public:
    explicit TypedRequest(Vantel::Shared<Vantel::WebRequest> web, DownloadKind kind = DownloadKind::Plain)
        : _web(std::move(web)), _kind(kind) {}
    /// A sound's request, asking for the type of sound that the file's name promises.
    TypedRequest(Vantel::Shared<Vantel::WebRequest> web, Pelmar::AudioType audioType)
        : _web(std::move(web)), _kind(DownloadKind::AudioClip), _audioType(audioType) {}

    Vantel::WebRequest& Web() const { return *_web; }
    DownloadKind Kind() const { return _kind; }
    /// Sounds are told apart by their content, so this only names what was asked for.
    Pelmar::AudioType AudioType() const { return _audioType; }

    /// The page to which the content host redirects a request for a missing file. Empty when it has none.
    void SetMissingFileUrl(std::string url) { _missingFileUrl = std::move(url); }
    bool EndedAtMissingFilePage() const { return !_missingFileUrl.empty() && _web->Url() == _missingFileUrl; }

    /// Decodes a good answer off the main thread. A body that is not of the kind fails the request.
    Vantel::Routine Decoding();
    /// Fails the request, also when its answer has come and is being decoded.
    void Abort();

    /// Empty unless it failed.
    std::string ErrorText() const { return _web->Failed() ? _web->Error() : _failure; }

    /// Throws `std::logic_error` when the request was made for another kind.
    template <class T>
    Vantel::Shared<T> Decoded() const {
        RequireKind(DownloadKindOf<T>);
        return std::get<Vantel::Shared<T>>(_decoded);
    }

private:
    void RequireKind(DownloadKind kind) const;

    Vantel::Shared<Vantel::WebRequest> _web;
    DownloadKind _kind;
    Pelmar::AudioType _audioType = Pelmar::AudioType::UNKNOWN;
    std::string _missingFileUrl;
    std::string _failure;
    std::variant<Vantel::Shared<Vantel::Texture>, Vantel::Shared<Vantel::AudioClip>, Vantel::Shared<Vantel::Bundle>>
        _decoded;
};

} // namespace Pelmar::Common
