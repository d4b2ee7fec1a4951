#pragma once

#include "core/data/DataExtensions.h"
#include "core/data/DataPath.h"
#include "core/data/Marks.h"

namespace Pelmar::Venturis {

struct DataPath : Common::DataPath {
    using Common::DataPath::DataPath;
};
using BundleData = Common::BundleData<DataPath>;

struct ResourceData : Common::ResourceData<DataPath> {
    explicit ResourceData(std::string path) : Common::ResourceData<Venturis::DataPath>(std::move(path)) {}
};

struct EditorData : DataPath {
    EditorData() : DataPath("Assets/Editor/Data") {}
};

// The marks and `DataExtensions` hold no state and do not differ.
using Pelmar::AssetPath, Pelmar::Constructor, Pelmar::DisplayName, Pelmar::ReadOnly, Pelmar::RenderOrder;
using Pelmar::DataExtensions, Pelmar::RequireSave;

} // namespace Pelmar::Venturis
