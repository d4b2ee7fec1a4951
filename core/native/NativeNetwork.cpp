/*
 * Forwards the radio queries and the broadcast switch to one Java class, keeping no state of its
 * own.
 */
#include "core/native/NativeNetwork.h"

#include "engine/java/Java.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Native {

void NativeNetwork::SetBroadcastReception(bool isEnabled) {
    // The flag selects one of two Java methods and is not itself passed on.
    JavaClass(NativeClass).Call(isEnabled ? "enableBroadcastReception" : "disableBroadcastReception");
}

// Only logs; no Java call is made.
void NativeNetwork::InitializeBluetoothManager() {
    Log::Info("Android always has bluetooth enabled, so no need to initialize it");
}

bool NativeNetwork::IsBluetoothEnabled() {
    return JavaClass(NativeClass).Call<bool>("isBluetoothEnabled");
}

std::string NativeNetwork::GetWifiName() {
    return JavaClass(NativeClass).Call<std::string>("getWifiName");
}

} // namespace Pelmar::Native
