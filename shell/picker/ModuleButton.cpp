/*
 * Ties a picker entry to one module descriptor: Setup() stores and names it, a press opens it
 * through the native bridge, and Cleanup() ends both.
 */
#include "shell/picker/ModuleButton.h"

#include "bridge/NativeIntegration.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

void ModuleButton::Describe(Type<ModuleButton>& type) {
    type.Field("_title", &ModuleButton::_title);
    type.Operation("OnModuleSelected", &ModuleButton::OnModuleSelected);
}
VANTEL_TYPE(ModuleButton);

void ModuleButton::Setup(Shared<VantelWrapper::Module> module) {
    _module = std::move(module);
    _title->SetText(_module->Name());
    Object().SetName(_module->Name());
}

void ModuleButton::Cleanup() {
    _module = {};
    Object().Destroy();
}

void ModuleButton::OnModuleSelected() {
    // Without a descriptor, before Setup() or after Cleanup(), a press does nothing.
    if (_module) VantelWrapper::NativeIntegration::OpenModule(_module);
}
