/*
 * Loads a bundle's assets one by one, runs the checks that each load hands back, and frees what is
 * unused before the next. The first failure is kept as the error and ends the work.
 */
#include "engine/assets/BundleCheck.h"

#include <functional>

#include <fmt/core.h>

#include "engine/assets/Bundle.h"

namespace Vantel {

BundleCheck::BundleCheck(Shared<Bundle> bundle) : _bundle(std::move(bundle)), _paths(_bundle->PathsOf(typeid(Asset))) {}

bool BundleCheck::Step(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (Passed() && _next < _paths.size()) {
        const std::string& path = _paths[_next++];
        try {
            std::vector<std::function<void()>> checks;
            _bundle->Require(path, &checks);
            for (const auto& check : checks) check();
        } catch (const std::exception& error) {
            _error = fmt::format("the asset [{}] cannot be used: {}", path, error.what());
        }
        // Freeing one asset can leave another unused.
        while (_bundle->ReleaseUnused()) {
        }
        // The clock is read only after an asset, so a slow one can overrun the budget.
        if (std::chrono::steady_clock::now() >= end) break;
    }
    return !Passed() || _next == _paths.size();
}

float BundleCheck::Progress() const {
    return _paths.empty() ? 1 : static_cast<float>(_next) / static_cast<float>(_paths.size());
}

} // namespace Vantel
