#include "host/app/KeptList.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/runtime/Files.h"

using namespace Vantel;

namespace Halcyra {

Data KeptList::Read() const {
    if (!std::filesystem::exists(_file)) return Data::List();
    try {
        return Data::List(Data::FromJson(AsText(Files::Read(_file))).Items());
    } catch (const DataError& error) {
        const std::string aside = _file.string() + ".damaged";
        fmt::print(stderr, "halcyra: {} is damaged ({}), and is kept as {}\n", _file.string(), error.what(), aside);
        std::filesystem::rename(_file, aside);
        return Data::List();
    }
}

void KeptList::Write(const Data& list) const {
    Files::WriteAtomically(_file, AsBytes(list.ToJson()));
}

} // namespace Halcyra
