#pragma once

#include "engine/animation/Curve.h"
#include "engine/canvas/CanvasGroup.h"

namespace Pelmar::Venturis {

/// Shows the groups of its children one after another, starting afresh each time that it is enabled.
class CanvasGroupCycle final : public Vantel::Component {
public:
    /// Whether the next group fades in while the last fades out, or after it.
    enum class FadeMethod { Concurrent, Sequential };

    static constexpr float FadeTime = 0.5f;

    static void Describe(Vantel::Type<CanvasGroupCycle>& type);

    /// Reads the alpha off the curve's first `FadeTime` seconds, in which the default curves get only half way.
    static Vantel::Routine Fade(Vantel::Handle<Vantel::CanvasGroup> group, Vantel::Curve curve);

private:
    void OnEnable() override;
    Vantel::Routine Cycling();

    float _interval = 2;
    int _startIndex = 0;
    FadeMethod _fadeMethod = FadeMethod::Concurrent;
    Vantel::Curve _curveIn = Vantel::Curve::Linear(0, 0, 1, 1);
    Vantel::Curve _curveOut = Vantel::Curve::Linear(0, 1, 1, 0);

    std::size_t _currentIndex = 0;
    std::vector<Vantel::Handle<Vantel::CanvasGroup>> _canvasGroups;
};

} // namespace Pelmar::Venturis
