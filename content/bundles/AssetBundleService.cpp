/*
 * Supplies the texts, paths and errors that are this copy's own, for the shared loading and
 * look-up code in its base classes.
 */
#include "content/bundles/AssetBundleService.h"

#include <filesystem>

#include "engine/reflect/Type.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Services {

std::string BundleRules::NoBundleMessage(const std::string& path) {
    return "Attempted to load a AssetBundle, but it came back null! " + path;
}

std::string BundleRules::ReportMissingBundle(const std::string& name) {
    return "Unable to find a loaded Asset Bundle with named " + name;
}

std::string BundleRules::ResourcePath(std::string_view fullPath) {
    // "Assets/Data/Icons/Play.png" becomes "Icons/Play".
    const std::string path = Strings::ReplaceAll(fullPath, "Assets/Data/", "");
    const std::string extension = std::filesystem::path{path}.extension();
    return extension.empty() ? path : Strings::ReplaceAll(path, extension, "");
}

Error AssetBundleService::ErrorOf(Miss miss, const std::string& fullPath, const std::type_info& type) {
    if (miss == Miss::None) return {};
    // Only `OtherType` adds the type's name, since there a bundle does hold the path; the other
    // misses give the path alone.
    return {ErrorType::DoesNotExist, miss == Miss::OtherType ? fullPath + " as type " + TypeName(type) : fullPath};
}

Routine AssetBundleService::LoadingText(std::string path, std::function<void(const Shared<TextAsset>&)> onComplete) {
    // The error can be dropped: a missing asset arrives empty, and `Save` logs that and gives the
    // empty text.
    return LoadingAsset<TextAsset>(std::move(path), [onComplete](const auto& text, const Error&) { onComplete(text); });
}

VANTEL_TYPE(AssetBundleService);

} // namespace Pelmar::Services
