#pragma once

#include <filesystem>
#include <functional>

#include "engine/assets/Asset.h"

namespace Vantel::Packer {

/// What a cooker works from.
struct Source {
    std::filesystem::path file;
    Bytes bytes;   ///< The file's content.
    Data document; ///< For a YAML file: its map, without the `type`.
};

/// Turns a source into an asset, or throws. Cookers run side by side on worker threads, without an engine, and a
/// result is kept until its source changes.
struct Cooker {
    /// An extension with its dot (".svg"), or the `type` of a YAML file ("Sound").
    std::string kind;
    /// Raise it whenever the same source would give another result.
    int version = 1;
    std::function<AssetContent(const Source&)> cook;
    /// The other files that `cook` reads, if any: a change in one of them counts as a change of the source.
    std::function<std::vector<std::filesystem::path>(const Source&)> ingredients;
};

/// Called by each file in cookers/ as the program starts:
///
///     const bool registered = RegisterCooker({".svg", 1, CookSvg});
///
/// Without a cooker, a YAML file is an asset of the type that it names and any other file a `TextAsset`.
bool RegisterCooker(Cooker cooker);
const Cooker* FindCooker(std::string_view kind);

/// Runs a program with `input` as its standard input and returns its standard output. Throws when it fails.
Bytes RunProgram(const std::vector<std::string>& arguments, ByteView input = {});

} // namespace Vantel::Packer
