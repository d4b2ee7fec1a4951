#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/routine/AsyncResult.h"

namespace Vantel {

/// A named set of assets, each loaded when it is first asked for and shared from then on. Main thread only.
///
/// A path matches without regard to case, and with or without its extension. A path without folders that matches
/// nothing else matches a file of that name in any folder.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    struct Entry {
        std::string path;
        std::string type;
        std::function<AssetContent()> read;
    };

    Bundle(std::string name, std::vector<Entry> entries);

    /// In lower case.
    const std::string& Name() const { return _name; }
    bool Contains(std::string_view path) const { return IndexOf(path) != None; }

    /// Empty when there is no such asset, when it is not a `T`, and when it is damaged, which is logged.
    template <class T = Asset>
    Shared<T> Load(std::string_view path) {
        return AssetAs<T>(TryLoad(IndexOf(path)));
    }

    /// Every `T` whose path starts with `folder`, in the order of their paths.
    template <class T>
    std::vector<Shared<T>> LoadAll(std::string_view folder = {}) {
        std::vector<Shared<T>> assets;
        for (const std::string& path : PathsOf(typeid(T), folder)) {
            if (Shared<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// `Load`, done when the next frame begins.
    template <class T>
    AsyncResult<Shared<T>> LoadAsync(std::string path) {
        AsyncResult<Shared<T>> result;
        Defer([this, result, path = std::move(path)] { result.Finish(Load<T>(path)); });
        return result;
    }

    /// The paths of the assets of that type, or of one derived from it, under `folder`.
    std::vector<std::string> PathsOf(std::type_index type, std::string_view folder = {}) const;

    /// Like `Load`, but throws for a damaged asset. With `checks` it is also checked as the packer would.
    Shared<Asset> Require(std::string_view path, std::vector<std::function<void()>>* checks = nullptr);

    /// Forgets the assets that nobody else holds, and answers whether there were any.
    bool ReleaseUnused();
    /// Forgets all assets for good. Those that are held stay usable, templates among them.
    void Close();

private:
    static constexpr std::size_t None = SIZE_MAX;

    struct Slot {
        Entry entry;
        Shared<Asset> asset;
    };

    std::size_t IndexOf(std::string_view path) const;
    Shared<Asset> TryLoad(std::size_t index);
    Shared<Asset> LoadSlot(Slot& slot, std::vector<std::function<void()>>* checks);
    void Defer(std::function<void()> action);

    std::string _name;
    std::vector<Slot> _slots;
    std::map<std::string, std::size_t, std::less<>> _index;
    bool _closed = false;
};

} // namespace Vantel
