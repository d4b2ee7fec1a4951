#pragma once

#include <string_view>
#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Shader;
}

namespace KavrenTrainer {

/// Finds shaders by name, those of the loaded bundles included, which the engine's own look-up does not see.
class ShaderLibrary final : public Vantel::Component {
public:
    /// Empty when there is none of that name.
    static Vantel::Shared<Vantel::Shader> GetShader(std::string_view name);
    /// The next look-up gathers the shaders afresh.
    static void Release() { shaders.clear(); }

private:
    static void Gather();

    static inline std::vector<Vantel::Shared<Vantel::Shader>> shaders;
};

} // namespace KavrenTrainer
