#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Pelmar::Venturis {

/// Answers the release of the back key. Of all the handlers that see one release, exactly one raises its event, at the
/// end of the frame: that of the highest priority, and among equals the last to have seen it.
class BackButtonHandler final : public Vantel::Component {
public:
    /// The seconds for which a handler ignores the key after a release that it took part in.
    static constexpr float TimeGate = 0.5f;

    static void Describe(Vantel::Type<BackButtonHandler>& type);

private:
    void OnStep() override;
    /// A disabled handler withdraws, so that it neither wins this release nor blocks the next.
    void OnDisable() override;

    Vantel::Routine Arbitrating();

    /// The handlers that saw this frame's release, in order.
    static inline std::vector<Vantel::Handle<BackButtonHandler>> Invoking;

    Vantel::Event<> _onBack;
    int _priority = 1;
    double _lastInvoke = 0;
};

} // namespace Pelmar::Venturis
