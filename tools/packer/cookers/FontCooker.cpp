#include "engine/runtime/Files.h"
#include "tools/packer/Cooker.h"

namespace Vantel::Packer {
namespace {

constexpr std::string_view SystemFonts = "/usr/share/fonts";

/// `file` names a font file that lies anywhere among the system's fonts.
AssetContent CookFont(const Source& source) {
    const Data& name = source.document.At("file");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SystemFonts)) {
        if (entry.path().filename() == name.AsText()) return {"Font", {}, Files::Read(entry.path())};
    }
    name.Fail("no such font is installed: " + name.AsText());
}

const bool registered = RegisterCooker({"Font", 1, CookFont});

} // namespace
} // namespace Vantel::Packer
