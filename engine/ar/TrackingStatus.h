#pragma once

namespace Vantel {

/// How well the place of a target or an anchor is known.
enum class TrackingStatus { NoPose, Limited, Detected, Tracked, ExtendedTracked };

/// Why a status is no better.
enum class TrackingStatusInfo { Normal, Unknown };

constexpr bool IsFound(TrackingStatus status) {
    return status >= TrackingStatus::Detected && status <= TrackingStatus::ExtendedTracked;
}

constexpr bool IsLost(TrackingStatus status) {
    return status == TrackingStatus::NoPose || status == TrackingStatus::Limited;
}

} // namespace Vantel
