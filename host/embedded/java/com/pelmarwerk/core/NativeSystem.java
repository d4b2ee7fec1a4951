package com.pelmarwerk.core;

import java.util.Locale;

/** A stand-in for the plug-in, which answers for the virtual machine and prints what a phone would show. */
public final class NativeSystem {
    public static String getVersionCode() {
        return "1";
    }

    public static String getDeviceLanguage() {
        return Locale.getDefault().toString();
    }

    public static String getSystemInfo() {
        return System.getProperty("os.name") + ", Java " + System.getProperty("java.version");
    }

    public static void openApplicationSettings() {
        System.out.println("openApplicationSettings");
    }

    public static void showToast(String message) {
        System.out.println("showToast " + message);
    }

    public static void showAlert(String message) {
        System.out.println("showAlert " + message);
    }
}
