#include "core/files/FileKinds.h"

#include <fmt/core.h>

#include "core/files/FilePaths.h"
#include "core/results/NotSupported.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common::FileKinds {

Bytes Encode(Bytes bytes, std::string_view) {
    return bytes;
}

Bytes Encode(std::string_view text, std::string_view) {
    return ToBytes(text);
}

Bytes Encode(const Shared<TextAsset>& asset, std::string_view) {
    return asset->Content();
}

Bytes Encode(const Shared<Texture>& texture, std::string_view path) {
    const std::string extension = Strings::Lower(FilePaths::ExtensionOf(path));
    const auto names = [&extension](std::string_view format) { return Strings::Contains(extension, format); };
    if (names("png")) return EncodePng(texture->Pixels());
    if (names("jpeg") || names("jpg")) return EncodeJpeg(texture->Pixels());
    if (names("exr")) return EncodeExr(texture->Pixels());
    RefuseWrite(typeid(Texture), extension);
}

Shared<Texture> DecodeTexture(const Bytes& file) {
    try {
        return MakeShared<Texture>(DecodeImage(file));
    } catch (const ImageError&) {
        return {};
    }
}

Shared<AudioClip> DecodeAudioClip(const Bytes& file) {
    return AudioClip::Decode(file);
}

Shared<TextAsset> DecodeTextAsset(const Bytes& file) {
    return MakeShared<TextAsset>(file);
}

void RefuseRead(const std::type_info& type) {
    throw NotSupported(TypeName(type) + " is currently a unsupported read from path.");
}

void RefuseWrite(const std::type_info& type, std::string_view extension) {
    throw NotSupported(fmt::format("{} with extension {} is not supported for write.", TypeName(type), extension));
}

} // namespace Pelmar::Common::FileKinds
