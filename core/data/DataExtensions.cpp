#include "core/data/DataExtensions.h"

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeInfo.h"

namespace Pelmar {
using namespace Vantel;

std::string DataExtensions::ToJson(const Asset& data) {
    const TypeInfo* type = Types::Of(data);
    Data record = type ? type->Write(AddressOf(const_cast<Asset&>(data))) : Data::Map();
    record.Members().insert(record.Members().begin(), {"name", data.Name()});
    return record.ToJson();
}

} // namespace Pelmar
