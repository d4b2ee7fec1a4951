#pragma once

#include <typeinfo>

#include "engine/assets/TextAsset.h"

namespace Vantel {
class AudioClip;
class Texture;
} // namespace Vantel

/// How the kinds of value that files hold become bytes, and back.
namespace Pelmar::Common::FileKinds {

Vantel::Bytes Encode(Vantel::Bytes bytes, std::string_view path);
Vantel::Bytes Encode(std::string_view text, std::string_view path);
Vantel::Bytes Encode(const Vantel::Shared<Vantel::TextAsset>& asset, std::string_view path);
/// PNG, JPEG or OpenEXR by the path's extension; throws `NotSupported` for any other.
Vantel::Bytes Encode(const Vantel::Shared<Vantel::Texture>& texture, std::string_view path);

/// These go by the content alone, and give an empty asset where it is not of their kind.
Vantel::Shared<Vantel::Texture> DecodeTexture(const Vantel::Bytes& file);
Vantel::Shared<Vantel::AudioClip> DecodeAudioClip(const Vantel::Bytes& file);
Vantel::Shared<Vantel::TextAsset> DecodeTextAsset(const Vantel::Bytes& file);

/// Both throw `NotSupported`.
[[noreturn]] void RefuseRead(const std::type_info& type);
[[noreturn]] void RefuseWrite(const std::type_info& type, std::string_view extension);

} // namespace Pelmar::Common::FileKinds
