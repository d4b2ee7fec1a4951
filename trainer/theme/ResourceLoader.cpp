/*
 * Searches the loaded bundles in their listed order for the first that contains a name, and gives
 * an empty pointer when none does.
 */
#include "trainer/theme/ResourceLoader.h"

#include "engine/assets/Bundle.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {

VANTEL_TYPE(ResourceLoader);

Shared<Bundle> ResourceLoader::BundleWith(std::string_view name) {
    for (const Shared<Bundle>& bundle : Bundles::Loaded()) {
        if (bundle->Contains(name)) return bundle;
    }
    return {};
}

} // namespace KavrenTrainer
