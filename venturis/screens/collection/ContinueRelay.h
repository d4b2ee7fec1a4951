#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Venturis {

/// Stands on the root of a briefing, and passes its button on to whichever screen shows it.
class ContinueRelay final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ContinueRelay>& type);

    /// Raises `OnContinue`, then the briefing's own bindings.
    void Continue();

    Vantel::Event<> OnContinue;

private:
    Vantel::Event<> _onContinue;
};

} // namespace Pelmar::Venturis
