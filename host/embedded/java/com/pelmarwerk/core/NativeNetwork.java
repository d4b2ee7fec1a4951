package com.pelmarwerk.core;

/** A stand-in for the plug-in, on a machine without radios. */
public final class NativeNetwork {
    public static void enableBroadcastReception() {}

    public static void disableBroadcastReception() {}

    public static boolean isBluetoothEnabled() {
        return false;
    }

    public static String getWifiName() {
        return null;
    }
}
