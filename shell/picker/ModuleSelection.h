#pragma once

#include <vector>

#include "engine/scene/Template.h"

class ModuleButton;

/// Lets a tester open a module without a native host: it lists a button for each module descriptor. The bridge unloads
/// its scene when one opens.
class ModuleSelection final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ModuleSelection>& type);

private:
    void OnStart() override;
    void OnDestroy() override;

    Vantel::Handle<Vantel::Transform> _moduleList;
    Vantel::Shared<Vantel::Template> _buttonTemplate;
    std::vector<Vantel::Handle<ModuleButton>> _moduleButtons;
};
