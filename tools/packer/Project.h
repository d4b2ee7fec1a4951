#pragma once

#include <map>

#include "engine/assets/BundleFile.h"
#include "tools/packer/Kitchen.h"

namespace Vantel::Packer {

/// The name under which the application package stands among the bundles.
inline const std::string Package = "package";

/// The cooked assets of the package and of each bundle, by name.
using Containers = std::map<std::string, std::vector<BundleFile::PackedAsset>>;

/// A set of source files, and what they are to become (docs/content.md).
class Project {
public:
    /// Adds the sources of one folder of assets/.
    void AddModule(const std::filesystem::path& folder);

    /// Adds one source as the asset `path` of a container.
    void Add(const std::string& container, std::string path, std::filesystem::path file, Bytes bytes);

    /// Throws a `DataError` that lists every source that failed, a line each.
    Containers Cook(const Kitchen& kitchen) const;

    /// Works constants and includes into a tree of objects, as for a scene or a template of that container.
    Data ExpandTree(Data tree, const std::string& container) const;

private:
    struct Item {
        std::string container;
        std::string path;
        std::string kind; ///< A YAML file's type, or else the extension.
        Source source;
    };

    void AddFolder(const std::string& container, const std::string& prefix, const std::filesystem::path& folder);
    AssetContent Cook(const Item& item, const Kitchen& kitchen) const;
    Data Document(const Item& item) const;
    const Item& FindTemplate(const std::string& container, const Data& path) const;

    std::vector<Item> _items;
    std::map<std::pair<std::string, std::string>, std::size_t> _templates; ///< By container and lower-case bare path.
    Data _constants;
};

/// A bundle that reads straight from cooked assets, so that its errors still have their file and line.
Shared<Bundle> MakeBundle(const std::string& name, const std::vector<BundleFile::PackedAsset>& assets);

/// Loads every asset and builds every scene and template, as the engine would. Needs an engine, whose package it sets.
/// Throws a `DataError` that lists every asset that failed, a line each.
void Check(const Containers& containers);

} // namespace Vantel::Packer
