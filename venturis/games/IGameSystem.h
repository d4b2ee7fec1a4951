#pragma once

#include <functional>

namespace Pelmar::Venturis {

/// A mini game, as a component on the root of its template.
class IGameSystem {
public:
    using FinishCallback = std::function<void(bool won)>;

    virtual ~IGameSystem() = default;

    /// Starts the game. It goes on running after it has called `onFinished`, until `Cleanup`.
    virtual void Setup(FinishCallback onFinished) = 0;
    virtual void Cleanup() = 0;
};

} // namespace Pelmar::Venturis
