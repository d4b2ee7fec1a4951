#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/runtime/Shared.h"

namespace Vantel {

class Bundle;

/// Loads every asset of a bundle as the packer checks it, and forgets each again, so that a bundle from outside is
/// refused whole before it is kept or used: a damaged entry shows when the bundle opens, but an asset that its type
/// cannot use shows only here. Main thread only; it works a slice a frame, so the screen goes on moving.
///
///     BundleCheck check{bundle};
///     while (!check.Step()) co_await NextFrame{};
///     if (!check.Passed()) Refuse(check.Error());
///
/// The bundle should not be in use yet: what nobody else holds is freed as it goes.
class BundleCheck {
public:
    explicit BundleCheck(Shared<Bundle> bundle);

    /// Works for about `budget`, at least one asset, and answers whether it has ended.
    bool Step(std::chrono::microseconds budget = std::chrono::milliseconds{6});

    /// The share of the assets checked.
    float Progress() const;
    bool Passed() const { return _error.empty(); }
    /// Which asset failed, and why; empty while none has.
    const std::string& Error() const { return _error; }

private:
    Shared<Bundle> _bundle;
    std::vector<std::string> _paths;
    std::size_t _next = 0;
    std::string _error;
};

} // namespace Vantel
