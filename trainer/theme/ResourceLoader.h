#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundles.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Bundle;
}

namespace KavrenTrainer {

/// Finds assets by name in the bundles that the bridge has loaded. The first bundle that has the name answers for it.
class ResourceLoader final : public Vantel::Component {
public:
    /// Empty when no bundle has the name, or when the asset is not a `T`.
    template <class T>
    static Vantel::Shared<T> Load(std::string_view name) {
        const Vantel::Shared<Vantel::Bundle> bundle = BundleWith(name);
        return bundle ? bundle->Load<T>(name) : nullptr;
    }

    template <class T>
    static std::vector<Vantel::Shared<T>> LoadAll() {
        std::vector<Vantel::Shared<T>> assets;
        for (const Vantel::Shared<Vantel::Bundle>& bundle : Vantel::Bundles::Loaded()) {
            for (const Vantel::Shared<T>& asset : bundle->LoadAll<T>()) assets.push_back(asset);
        }
        return assets;
    }

    /// Ends without calling back when no bundle has the name.
    template <class T>
    static Vantel::Routine LoadResourceAsync(std::string assetName, std::function<void(Vantel::Shared<T>)> callback) {
        if (const Vantel::Shared<Vantel::Bundle> bundle = BundleWith(assetName))
            callback(co_await bundle->LoadAsync<T>(assetName));
    }

private:
    static Vantel::Shared<Vantel::Bundle> BundleWith(std::string_view name);
};

} // namespace KavrenTrainer
