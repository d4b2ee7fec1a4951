#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vantel::Packer {

/// The frames of one loop of an SVG that says `data-frames`, each a plain SVG; none for any other source.
///
/// In the source `{a..b}` runs from a to b, and `{a~b}` swings from a to b and back. Either may end in `@phase`, the
/// share of the loop by which it is ahead. Throws a `DataError` for a value that does not read.
std::vector<std::string> FlipbookFrames(const std::filesystem::path& file, std::string_view source);

} // namespace Vantel::Packer
