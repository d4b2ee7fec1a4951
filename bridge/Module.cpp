/*
 * Binds the fields of a module asset and of its scene entries, for the engine's reflection, to
 * names that match the C++ members.
 */
#include "bridge/Module.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace VantelWrapper {

void ModuleScene::Describe(Type<ModuleScene>& type) {
    type.Field("Name", &ModuleScene::Name);
    type.Field("Primary", &ModuleScene::Primary);
}

void Module::Describe(Type<Module>& type) {
    type.Field("Id", &Module::Id);
    type.Field("Scenes", &Module::Scenes);
    type.Field("SimulationUrls", &Module::SimulationUrls);
}

VANTEL_TYPE(Module);

} // namespace VantelWrapper
