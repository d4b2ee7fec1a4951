#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/services/Service.h"
#include "engine/assets/Asset.h"

namespace Pelmar::Common {

using AssetList = std::vector<Vantel::Shared<Vantel::Asset>>;

/// Each asset of the list, all of which are of type `T`.
template <class T>
std::vector<Vantel::Shared<T>> ListOf(const AssetList& assets) {
    std::vector<Vantel::Shared<T>> list;
    for (const Vantel::Shared<Vantel::Asset>& asset : assets) list.push_back(asset.As<T>());
    return list;
}

/// What the data service needs of the asset-bundle service, which stands a layer above it.
template <class Copy>
class IBundleSource : public virtual IService<Copy> {
public:
    /// Hands over every asset of the type in the loaded bundle of that name. Without such a bundle it calls `onError`
    /// instead. `onProgress` and `onError` may be empty.
    virtual Vantel::Routine LoadingAssetsOf(std::type_index type, std::string bundle,
                                            std::function<void(const AssetList&)> onComplete,
                                            std::function<void(float)> onProgress,
                                            std::function<void(const std::string&)> onError) = 0;
};

} // namespace Pelmar::Common
