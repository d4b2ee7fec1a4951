#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"

/// The bundles that are loaded, by whomever, and the application package.
namespace Vantel::Bundles {

/// Opens the file on a worker, as `BundleFile::Open` does, and adds the bundle to the loaded set. A failure gives an
/// empty value and the reason. The result's progress is the share read.
AsyncResult<Shared<Bundle>> LoadFile(std::string path, BundleFile::Reading reading = BundleFile::Reading::Whole);
AsyncResult<Shared<Bundle>> LoadBytes(Bytes file);

void Add(Shared<Bundle> bundle);

/// Takes it out of the loaded set. Assets that are still held live on until they are let go.
void Unload(const Shared<Bundle>& bundle);

/// A snapshot, in the order of loading, without the package.
std::vector<Shared<Bundle>> Loaded();

/// What ships inside the app. It is empty when the engine was given none.
Bundle& Package();
void SetPackage(Shared<Bundle> package);

/// Frees every asset that nothing refers to any more.
void ReleaseUnusedAssets();

} // namespace Vantel::Bundles

/// The package's folder "Resources".
namespace Vantel::Resources {

template <class T>
Shared<T> Load(std::string_view path) {
    return Bundles::Package().Load<T>("Resources/" + std::string{path});
}

template <class T>
std::vector<Shared<T>> LoadAll(std::string_view folder) {
    return Bundles::Package().LoadAll<T>("Resources/" + std::string{folder});
}

/// The same, for a type that is known only at run time.
std::vector<Shared<Asset>> LoadAll(std::type_index type, std::string_view folder);

} // namespace Vantel::Resources
