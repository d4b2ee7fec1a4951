/*
 * Builds the picker's list at the start, one button for each descriptor found under the module
 * path, and takes the buttons down again when it is destroyed.
 */
#include "shell/picker/ModuleSelection.h"

#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "shell/picker/ModuleButton.h"

using namespace Vantel;
using VantelWrapper::Module;

void ModuleSelection::Describe(Type<ModuleSelection>& type) {
    type.Field("_moduleList", &ModuleSelection::_moduleList);
    type.Field("_buttonTemplate", &ModuleSelection::_buttonTemplate);
}
VANTEL_TYPE(ModuleSelection);

void ModuleSelection::OnStart() {
    for (const Shared<Module>& module : Resources::LoadAll<Module>(Module::Path)) {
        // The template must carry a ModuleButton, as the result is used at once.
        const Handle<ModuleButton> button = _buttonTemplate->Instantiate(_moduleList)->GetComponent<ModuleButton>();
        button->Setup(module);
        _moduleButtons.push_back(button);
    }
}

void ModuleSelection::OnDestroy() {
    for (const Handle<ModuleButton>& button : _moduleButtons) {
        // A handle that no longer holds a button is passed over.
        if (button) button->Cleanup();
    }
    _moduleButtons.clear();
}
