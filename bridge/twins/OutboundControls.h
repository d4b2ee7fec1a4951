#pragma once

#include "engine/scene/Component.h"

// What a screen's controls are bound to when they lead out of the module.

namespace Pelmar::Venturis {

class ExternalLink final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ExternalLink>& type);

    void OpenURL(const std::string& url);
    /// Opens the text of that key. A key without one is logged.
    void OpenLocalizedURL(const std::string& id);
};

class InterfaceUtility final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<InterfaceUtility>& type);

    void OpenApplicationSettings();
    /// Closes the module.
    void Quit();
};

} // namespace Pelmar::Venturis
