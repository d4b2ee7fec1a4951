/*
 * Makes assets from packed content and resolves the references to assets found in data. A
 * reference is null, a map that describes an asset in place, or a path, which is sought in the
 * bundle being loaded and then in the package. The read context is handed on, so nested assets
 * share its list of checks.
 */
#include "engine/assets/Asset.h"

#include <fmt/core.h>

#include "engine/assets/Bundles.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Type.h"

namespace Vantel {

VANTEL_TYPE(TextAsset);

void Asset::Load(AssetContent content, ReadContext& context) {
    Types::ReadFields(*this, content.fields, context);
}

Shared<Asset> Asset::Make(std::string name, AssetContent content, ReadContext& context) {
    const Shared<Asset> asset =
        Shared<Described>{std::shared_ptr{Types::Create(content.type, content.fields)}}.As<Asset>();
    // The cast comes out empty when the named type is registered but not derived from `Asset`.
    if (!asset) content.fields.Fail(fmt::format("{} is not an asset", content.type));
    asset->SetName(std::move(name));
    // The checks refer to the asset, so they must keep it alive.
    Types::CheckLater(context, content.fields, [asset] {});
    asset->Load(std::move(content), context);
    return asset;
}

namespace Detail {

Shared<Asset> ReadAsset(const Data& data, ReadContext& context, const std::type_info& type) {
    if (data.IsNull()) return {};
    if (data.IsMap()) {
        // The type asked for is the default; a `type` entry in the map replaces it.
        AssetContent content{TypeName(type), data};
        if (const Data named = content.fields.Take("type"); !named.IsNull()) content.type = named.AsText();
        return Asset::Make({}, std::move(content), context);
    }

    const std::string& path = data.AsText();
    // For `wood.png`, the bundle is asked for `Assets/wood.png` before `wood.png`.
    for (const std::string& candidate : {"Assets/" + path, path}) {
        if (context.bundle && context.bundle->Contains(candidate))
            return context.bundle->Require(candidate, context.checks);
    }
    // `Require` returns empty for an unknown path, so this check is what turns a wrong path into
    // an error.
    if (!Bundles::Package().Contains(path)) data.Fail(fmt::format("there is no asset '{}'", path));
    return Bundles::Package().Require(path, context.checks);
}

void FailAssetType(const Data& data, const Asset& found, const std::type_info& wanted) {
    data.Fail(fmt::format("'{}' is a {}, not a {}", found.Name(), TypeName(typeid(found)), TypeName(wanted)));
}

} // namespace Detail
} // namespace Vantel
