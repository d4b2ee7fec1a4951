/*
 * Folds the engine's tracking status into three values; one that is neither found nor lost becomes
 * `Unknown`.
 */
#pragma once

#include "engine/ar/TrackingStatus.h"

namespace Pelmar::Common {

enum class TrackedStatus { Unknown, Tracked, Lost };

constexpr TrackedStatus ToTrackedStatus(Vantel::TrackingStatus status) {
    return IsFound(status) ? TrackedStatus::Tracked : IsLost(status) ? TrackedStatus::Lost : TrackedStatus::Unknown;
}

} // namespace Pelmar::Common
