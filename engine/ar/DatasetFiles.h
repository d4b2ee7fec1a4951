#pragma once

#include <filesystem>
#include <string>

#include "engine/ar/Likeness.h"
#include "engine/runtime/Bytes.h"

namespace Vantel {

/// A picture that can be tracked.
struct ImageTarget {
    std::string name;
    Vec2 size; ///< Of the print, in metres.
    Likeness likeness;
};

/// A dataset is two files of one base name. The XML lists `<target name="Poster" width="0.5" height="0.5"/>`. The DAT
/// holds their pictures in the same order: a signature, then for each its length in four bytes, low first, and its
/// file.
namespace DatasetFiles {

bool Exist(const std::filesystem::path& xmlFile);

/// The files may have been downloaded. Throws for anything that is wrong with them.
std::vector<ImageTarget> Read(const std::filesystem::path& xmlFile);

/// The content of a DAT file.
Bytes PackPictures(const std::vector<Bytes>& pictures);

} // namespace DatasetFiles
} // namespace Vantel
