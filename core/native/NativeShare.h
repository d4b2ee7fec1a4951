#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Pelmar::Common {

enum class MediaType { Image, Video };

/// The gallery, the share sheet, free space and the clipboard. Like every plug-in wrapper it is for the main thread,
/// and lets a `JavaException` pass to its caller.
class NativeShare {
public:
    static constexpr std::string_view NativeShareClass = "com.pelmarwerk.core.NativeShare";

    /// Copies the file into the gallery and, in the same step, tells the handler whether that worked.
    static void SaveMedia(std::string_view path, MediaType type, const std::function<void(bool)>& completionHandler);
    /// `size` is in bytes.
    static bool IsSpaceAvailable(int size);

    static void CopyStringToClipboard(std::string_view value);
    /// Always throws.
    static void CopyImageToClipboard(std::string_view path);
    static bool IsImageClipboardSupported() { return false; }

protected:
    static void Share(std::string_view path, std::string_view title, std::string_view subject, std::string_view body);

private:
    static std::string GetExtension(std::string_view path);
};

} // namespace Pelmar::Common

namespace Pelmar::Native {

using Common::MediaType;

class NativeShare : public Common::NativeShare {
public:
    static void ShareMedia(std::string_view path, MediaType, std::string_view shareSheetTitle, std::string_view subject,
                           std::string_view body) {
        Share(path, shareSheetTitle, subject, body);
    }
    static void OpenPhotoGallery();
};

} // namespace Pelmar::Native
