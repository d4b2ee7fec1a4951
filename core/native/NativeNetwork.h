/*
 * Declares static calls about the phone's connections, which share one Java class name and need no
 * object.
 */
#pragma once

#include <string>
#include <string_view>

namespace Pelmar::Native {

/// The phone's radios.
class NativeNetwork {
public:
    static constexpr std::string_view NativeClass = "com.pelmarwerk.core.NativeNetwork";

    static void SetBroadcastReception(bool isEnabled);
    // Changes nothing; it only writes a log line.
    static void InitializeBluetoothManager();
    static bool IsBluetoothEnabled();
    static std::string GetWifiName();
};

} // namespace Pelmar::Native
