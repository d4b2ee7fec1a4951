#pragma once

#include <string>

#include "engine/reflect/Data.h"
#include "engine/reflect/Described.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/Shared.h"

namespace Vantel {

class Bundle;

/// An asset as it is packed.
struct AssetContent {
    std::string type; ///< The name of a registered class derived from `Asset`.
    Data fields;
    Bytes payload; ///< Pixels, samples, vertices: whatever the type's cooker and its `Load` agree on.
};

/// Something that is loaded by path and shared by all who use it. It lives for as long as anyone holds it. A data
/// asset is just a class derived from this one with a `Describe` and a `VANTEL_TYPE`.
class Asset : public Described {
public:
    /// Makes an asset of the content's type and loads it.
    static Shared<Asset> Make(std::string name, AssetContent content, ReadContext& context);

    /// The file's name, without folders and extension.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Reads the described fields. A type with a payload adds to this, and trusts nothing in it: a bundle may come
    /// from the network. Throws for what it cannot use.
    virtual void Load(AssetContent content, ReadContext& context);

    /// What stands in for this asset where another type is asked for, as a sprite's texture does.
    virtual Shared<Asset> Inner() const { return {}; }

private:
    std::string _name;
};

/// The asset, or its inner one, as a `T`; empty when neither is one.
template <class T>
Shared<T> AssetAs(const Shared<Asset>& asset) {
    const Shared<T> direct = asset.As<T>();
    return direct || !asset ? direct : asset->Inner().As<T>();
}

namespace Detail {
Shared<Asset> ReadAsset(const Data& data, ReadContext& context, const std::type_info& type);
[[noreturn]] void FailAssetType(const Data& data, const Asset& found, const std::type_info& wanted);
} // namespace Detail

/// In data: an asset's path, or a map that describes a nameless asset in place.
template <std::derived_from<Asset> T>
struct Codec<Shared<T>> {
    static void Read(const Data& data, Shared<T>& value, ReadContext& context) {
        const Shared<Asset> asset = Detail::ReadAsset(data, context, typeid(T));
        value = AssetAs<T>(asset);
        if (asset && !value) Detail::FailAssetType(data, *asset, typeid(T));
    }
};

} // namespace Vantel
