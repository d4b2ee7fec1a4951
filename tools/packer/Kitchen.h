#pragma once

#include "tools/packer/Cooker.h"

namespace Vantel::Packer {

/// Runs cookers, and keeps each result in a folder under a hash of all that went into it.
class Kitchen {
public:
    /// With an empty path nothing is kept.
    explicit Kitchen(std::filesystem::path shelf) : _shelf(std::move(shelf)) {}

    /// Any thread may call it, and any number of processes may share the folder.
    AssetContent Cook(const Cooker& cooker, const Source& source) const;

private:
    std::filesystem::path _shelf;
};

} // namespace Vantel::Packer
