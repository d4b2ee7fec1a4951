#pragma once

#include "core/data/DataExtensions.h"
#include "core/data/DataPath.h"
#include "core/data/Marks.h"

/// The family of annotations on the bridge's module descriptor. No data service reads it.
namespace VantelData {

struct DataPath : Pelmar::Common::DataPath {
    using Pelmar::Common::DataPath::DataPath;
};
using BundleData = Pelmar::Common::BundleData<DataPath>;
using ResourceData = Pelmar::Common::ResourceData<DataPath>;

struct EditorData : DataPath {
    using DataPath::DataPath;
};

using Pelmar::Constructor, Pelmar::DisplayName, Pelmar::Marks, Pelmar::ReadOnly, Pelmar::RenderOrder;
using Pelmar::RequireSave;
using VantelDataExtensions = Pelmar::DataExtensions;

} // namespace VantelData
