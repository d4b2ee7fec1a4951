#pragma once

#include "bridge/Module.h"
#include "engine/canvas/Text.h"

/// One entry of the module picker.
class ModuleButton final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ModuleButton>& type);

    /// The title and the button's object both take the descriptor's name.
    void Setup(Vantel::Shared<VantelWrapper::Module> module);
    /// Forgets the descriptor and destroys the button.
    void Cleanup();
    void OnModuleSelected();

private:
    Vantel::Handle<Vantel::Text> _title;
    Vantel::Shared<VantelWrapper::Module> _module;
};
