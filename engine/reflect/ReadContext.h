#pragma once

#include <functional>
#include <vector>

namespace Vantel {

class Bundle;
class SceneObject;

/// What names mean while data is being read.
struct ReadContext {
    /// Where an asset path is looked up before the application package.
    Bundle* bundle = nullptr;

    /// Where the search for a named object starts; null outside a scene.
    SceneObject* object = nullptr;

    /// For records from outside: an unknown key, or a value of the wrong kind, is passed over.
    bool lenient = false;

    /// Set by the packer alone: collects checks that can only run once everything is read.
    std::vector<std::function<void()>>* checks = nullptr;
};

} // namespace Vantel
