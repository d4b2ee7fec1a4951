#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Described.h"
#include "engine/runtime/Bytes.h"
#include "engine/runtime/Shared.h"

namespace Vantel {
class Dataset;
class TextAsset;
} // namespace Vantel

namespace Pelmar::Common {

/// Says where the two files of an image-target dataset come from, for an AR tracking service to create it.
struct DataSetRecord {
    static void Describe(Vantel::Type<DataSetRecord>& type);

    /// Unique among a service's records, and the base name of the files that are written for it.
    std::string Name;
    /// Where both are set, they go before any other source.
    Vantel::Shared<Vantel::TextAsset> DataSetXml;
    Vantel::Shared<Vantel::TextAsset> DataSetDat;
    /// Empty until it has been created.
    Vantel::Shared<Vantel::Dataset> Dataset;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

/// Its files may have been fetched.
struct PelmarDataSet : Common::DataSetRecord {
    PelmarDataSet() = default;
    PelmarDataSet(std::string name, Vantel::Bytes xml, Vantel::Bytes dat)
        : DataSetRecord{std::move(name)}, DataSetXmlBytes(std::move(xml)), DataSetDatBytes(std::move(dat)) {}

    std::optional<Vantel::Bytes> DataSetXmlBytes;
    std::optional<Vantel::Bytes> DataSetDatBytes;
};

} // namespace Pelmar::Services
