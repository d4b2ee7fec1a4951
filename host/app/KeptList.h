#pragma once

#include <filesystem>

#include "engine/reflect/Data.h"

namespace Halcyra {

/// A JSON list that the host keeps in a file of its own.
class KeptList {
public:
    explicit KeptList(std::filesystem::path file) : _file(std::move(file)) {}

    /// Empty when there is no file. A damaged file is reported, and set aside so that the next write does not lose it.
    Vantel::Data Read() const;
    void Write(const Vantel::Data& list) const;

private:
    std::filesystem::path _file;
};

} // namespace Halcyra
