#pragma once

#include <optional>

#include "engine/runtime/Subsystem.h"
#include "engine/scene/Event.h"
#include "engine/wearable/WearableRadio.h"

namespace Vantel {

enum class WearableStatus { Disconnected, Searching, Connecting, Connected, Failed };

/// The connection to the user's audio wearable. A change of status is raised before the connection or disconnection
/// that it brings. Without a `WearableRadio` a search finds nothing.
class WearableControl final : public Subsystem {
public:
    static WearableControl& Get();

    WearableStatus Status() const { return _status; }
    /// Empty but for during a search.
    const std::vector<WearableDevice>& Found() const { return _found; }
    /// A connection dropped without being asked to, and since then no connection has been made nor search stopped.
    bool WasLost() const { return _lost; }

    void StartSearch();
    /// Calls off an attempt to connect too. A connection stays.
    void StopSearch();
    /// Only during a search. A failure is reported as a status, and the search then begins again.
    void Connect(const WearableDevice& device);

    Event<WearableDevice> OnConnected;
    Event<WearableDevice> OnDisconnected;
    Event<WearableStatus, std::optional<WearableDevice>> OnStatusChanged;
    Event<> OnFoundChanged;
    /// The wearer pressed the connected device's button.
    Event<> OnInput;

private:
    void Run(Phase phase) override;
    void Poll(WearableRadio& radio);
    void SetStatus(WearableStatus status);
    void SetFound(std::vector<WearableDevice> found);

    WearableStatus _status = WearableStatus::Disconnected;
    std::vector<WearableDevice> _found;
    std::optional<WearableDevice> _device;
    bool _lost = false;
};

} // namespace Vantel
