/*
 * Hands media files to the Java plug-in with their extension, and leaves text copying to the
 * engine's device layer.
 */
#include "core/native/NativeShare.h"

#include "core/files/FilePaths.h"
#include "core/results/NotSupported.h"
#include "engine/device/Device.h"
#include "engine/java/Java.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common {

// The media type is ignored; Java gets the extension instead. The handler runs before this returns
// and may be empty. If the Java call throws, it is not called at all.
void NativeShare::SaveMedia(std::string_view path, MediaType, const std::function<void(bool)>& completionHandler) {
    const bool saved =
        JavaClass(NativeShareClass).Call<bool>("saveMedia", path, Device::ProductName, GetExtension(path));
    if (completionHandler) completionHandler(saved);
}

// An `int` can ask for at most 2147483647 bytes, just under 2 GiB.
bool NativeShare::IsSpaceAvailable(int size) {
    return JavaClass(NativeShareClass).Call<bool>("isSpaceAvailable", size);
}

void NativeShare::CopyStringToClipboard(std::string_view value) {
    Device::CopyToClipboard(value);
}

void NativeShare::CopyImageToClipboard(std::string_view) {
    throw NotSupported("Android does not support copying images to clipboard.");
}

void NativeShare::Share(std::string_view path, std::string_view title, std::string_view subject,
                        std::string_view body) {
    JavaClass(NativeShareClass).Call("shareMedia", path, GetExtension(path), title, subject, body);
}

// Java gets the extension without its dot: ".png" is sent as "png".
std::string NativeShare::GetExtension(std::string_view path) {
    return Strings::ReplaceAll(FilePaths::ExtensionOf(path), ".", "");
}

} // namespace Pelmar::Common

void Pelmar::Native::NativeShare::OpenPhotoGallery() {
    JavaClass(NativeShareClass).Call("openPhotoGallery");
}
