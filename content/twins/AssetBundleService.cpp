#include "content/twins/AssetBundleService.h"

#include <filesystem>

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

std::string Logged(std::string error) {
    Log::Error(error);
    return error;
}

} // namespace

std::string BundleRules::NoBundleMessage(const std::string& /*path*/) {
    return "Attempted to load a AssetBundle, but it came back null!";
}

std::string BundleRules::ReportMissingBundle(const std::string& /*name*/) {
    return Logged("Unable to find a loaded Asset Bundle with that name.");
}

std::string BundleRules::ResourcePath(std::string_view fullPath) {
    fullPath.remove_prefix(std::min(fullPath.size(), std::string_view{"Assets/"}.size()));
    return std::filesystem::path{fullPath}.replace_extension();
}

std::string AssetBundleService::Report(Miss miss, const std::string& fullPath, const std::type_info& type) {
    if (miss == Miss::NoResource) return "Unable to find an asset with path: " + fullPath;
    if (miss == Miss::NoBundle)
        return Logged("Unable to find a loaded Asset Bundle with that name. [" + fullPath + "]");
    return Logged("Unable to retrieve asset by path (" + fullPath + ") as type " + TypeName(type));
}

Routine AssetBundleService::LoadingText(std::string path, AssetCallback<TextAsset> onComplete) {
    return LoadingAsset<TextAsset>(std::move(path), std::move(onComplete));
}

VANTEL_TYPE(AssetBundleService);

} // namespace Pelmar::Venturis
