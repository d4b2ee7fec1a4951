#include "engine/render/RenderSystem.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"
#include "host/script/Commands.h"

using namespace Vantel;

namespace Halcyra {
namespace {

void Shot(Host& host, Arguments& arguments) {
    const std::filesystem::path file = std::filesystem::absolute(arguments.Rest());
    const auto picture = std::make_shared<std::optional<Pixmap>>();
    RenderSystem::Get().CaptureScreen([picture](const Pixmap& pixels) { *picture = pixels; });
    host.Step();
    if (!*picture) throw std::runtime_error("nothing was drawn");
    Files::WriteAtomically(file, EncodePng(**picture));
}

} // namespace

void AddPictureCommands(Commands& commands) {
    commands["shot"] = Shot;
}

} // namespace Halcyra
