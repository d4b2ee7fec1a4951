/*
 * Cooks a source, or returns the stored result of an earlier cook with the same ingredients. The
 * name of the stored file comes from a hash of the inputs, so a changed input leads to another
 * file and old results need no check of their age.
 */
#include "tools/packer/Kitchen.h"

#include <fmt/core.h>

#include "engine/runtime/Files.h"

namespace Vantel::Packer {
namespace {

// A kept result is one line of JSON, with the type and the fields, and then the payload.

Bytes Encode(const AssetContent& content) {
    Bytes file = ToBytes(Data::List({content.type, content.fields}).ToJson() + '\n');
    file.insert(file.end(), content.payload.begin(), content.payload.end());
    return file;
}

AssetContent Decode(const Bytes& file) {
    // Just the first newline separates the two parts. JSON escapes those inside its texts, and the
    // payload may hold any bytes, further newlines included.
    const std::string_view line = AsText(file).substr(0, AsText(file).find('\n') + 1);
    const Data head = Data::FromJson(line);
    return {head.Items().at(0).AsText(), head.Items().at(1), Bytes(file.begin() + std::ssize(line), file.end())};
}

} // namespace

AssetContent Kitchen::Cook(const Cooker& cooker, const Source& source) const {
    if (_shelf.empty()) return cooker.cook(source);

    // Project passes a document whose constants are already replaced, so a changed constant
    // changes the recipe too. So does a raised version.
    std::string recipe =
        fmt::format("{} {} {} {}", cooker.kind, cooker.version, source.document.ToJson(), AsText(source.bytes));
    if (cooker.ingredients) {
        for (const std::filesystem::path& file : cooker.ingredients(source)) recipe += AsText(Files::Read(file));
    }
    const auto kept = _shelf / fmt::format("{}-{:016x}", source.file.stem().string(), std::hash<std::string>{}(recipe));
    // A hit skips the cooker altogether. The stem in the name does not tell folders apart, but
    // equal stems with equal recipes can share a result.
    if (std::filesystem::exists(kept)) return Decode(Files::Read(kept));

    AssetContent content = cooker.cook(source);
    // Written atomically, so that another process finds either no file or a whole one.
    Files::WriteAtomically(kept, Encode(content));
    return content;
}

} // namespace Vantel::Packer
