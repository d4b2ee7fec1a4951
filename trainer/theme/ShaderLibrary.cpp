/*
 * Looks a shader up in a shared list that is filled at the first request, and falls back on the
 * engine's own search. The order of filling decides between equal names: those from the resources
 * come before those from bundles.
 */
#include "trainer/theme/ShaderLibrary.h"

#include "engine/assets/Bundles.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Log.h"
#include "trainer/theme/ResourceLoader.h"

using namespace Vantel;

namespace KavrenTrainer {

VANTEL_TYPE(ShaderLibrary);

Shared<Shader> ShaderLibrary::GetShader(std::string_view name) {
    // An empty list means not yet gathered, so `Release` need only clear it.
    if (shaders.empty()) Gather();
    for (const Shared<Shader>& shader : shaders) {
        if (shader->Name() == name) return shader;
    }
    return Shader::Find(name);
}

void ShaderLibrary::Gather() {
    shaders = Resources::LoadAll<Shader>("Shaders");
    // In the editor the list ends with the resources, and bundles are not searched.
    if (Device::IsEditor()) {
        return Log::Warning(
            "Not loading shaders from asset bundle - not built for this target.  Place all needed shaders in editor in "
            "/Resources for loading");
    }
    for (const Shared<Shader>& shader : ResourceLoader::LoadAll<Shader>()) shaders.push_back(shader);
}

} // namespace KavrenTrainer
