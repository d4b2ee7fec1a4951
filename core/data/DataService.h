#pragma once

#include <map>

#include "core/data/DataPath.h"
#include "core/data/IBundleSource.h"
#include "core/results/Operation.h"

namespace Pelmar::Common {

/// Loads all data assets of a type from where the type says that they are (DataPath.h), and keeps them until told
/// otherwise. What it has kept it reports before the call returns. `Family` is the `DataPath` of its framework copy.
template <class Copy, class Family>
class DataService : public Service<Copy> {
    using Error = typename Copy::Error;

public:
    template <class T>
    using ListCompletion = Completion<Copy, std::vector<Vantel::Shared<T>>>;
    template <class T>
    using Processor = std::function<void(const Vantel::Shared<T>&)>;
    using ErrorCallback = std::function<void(const Error&)>;

    /// Throws `NotSupported` for a type that is stored neither in a bundle nor among the resources.
    template <class T>
    Vantel::Routine LoadingAll(ListCompletion<T> onResult) {
        return LoadingList(typeid(T), PathOf<T>(), [onResult](const AssetList& assets, const Error& error) {
            onResult(Operation<Copy, std::vector<Vantel::Shared<T>>>(ListOf<T>(assets), error));
        });
    }

    template <class T>
    Vantel::RoutineHandle LoadAll(ListCompletion<T> onResult) {
        return this->StartRoutine(LoadingAll<T>(std::move(onResult)));
    }

    /// The instance of exactly that name. A name with a "/" is a path, and stands for its file without ".asset".
    template <class T>
    Vantel::RoutineHandle Load(std::string assetName, Completion<Copy, Vantel::Shared<T>> onResult) {
        const auto pick = [assetName, onResult](const AssetList& assets, const Error& error) {
            const auto picked = Pick(assets, error, assetName);
            onResult(Operation<Copy, Vantel::Shared<T>>(picked.Obj().template As<T>(), picked.Error()));
        };
        return this->StartRoutine(LoadingList(typeid(T), PathOf<T>(), pick));
    }

    template <class T>
    Vantel::RoutineHandle Process(std::string assetName, Processor<T> onProcess, ErrorCallback onError = {}) {
        return Load<T>(std::move(assetName), [onProcess, onError](const auto& result) {
            if (result.Success()) onProcess(result.Obj());
            if (result.Failed() && onError) onError(result.Error());
        });
    }

    template <class T>
    Vantel::RoutineHandle ProcessAll(Processor<T> onProcess, ErrorCallback onError = {}) {
        return LoadAll<T>([onProcess, onError](const auto& result) {
            for (const Vantel::Shared<T>& data : result.Obj()) onProcess(data);
            if (result.Failed() && onError) onError(result.Error());
        });
    }

    template <class T>
    void UnloadAll() {
        UnloadAll(typeid(T));
    }
    void UnloadAll(std::type_index type);

    /// Frees every asset that nothing refers to any more.
    static void Flush();

protected:
    /// Ends when the asset-bundle service is active.
    Vantel::Routine Load() override;
    void Setup() override { _cache.clear(); }
    void Cleanup() override;
    std::vector<RequireService<Copy>> Requirements() const override;

private:
    using ListCallback = std::function<void(const AssetList&, const Error&)>;

    template <class T>
    static const Family* PathOf() {
        if constexpr (requires { static_cast<const Family*>(&T::StoredAt); }) return &T::StoredAt;
        return nullptr;
    }

    static Operation<Copy, Vantel::Shared<Vantel::Asset>> Pick(const AssetList& assets, const Error& error,
                                                               std::string assetName);

    Vantel::Routine LoadingList(std::type_index type, const Family* path, ListCallback onResult);
    Vantel::Routine LoadingFromBundle(std::type_index type, std::string bundle, ListCallback onResult);
    void LoadFromResources(std::type_index type, const std::string& folder, const ListCallback& onResult);

    std::map<std::type_index, AssetList> _cache;
};

} // namespace Pelmar::Common

class DataService final : public Pelmar::Common::DataService<Pelmar::HostCopy, Pelmar::DataPath> {};
