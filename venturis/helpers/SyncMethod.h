#pragma once

namespace Pelmar::Venturis {

/// When a mirror looks at what it copies. `Manual` leaves that to calls of `Sync`.
enum class SyncMethod { AtStart, OnEnabling, EveryFrame, Manual };

} // namespace Pelmar::Venturis
