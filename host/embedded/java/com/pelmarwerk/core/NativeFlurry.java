package com.pelmarwerk.core;

/** A stand-in for the plug-in, which prints the events and sends nothing anywhere. */
public final class NativeFlurry {
    public static void init(String apiKey, String consentKey, String consentString) {}

    public static void retractConsent(String consentKey, String consentString) {}

    public static void setUserId(String id) {}

    public static void openPrivacyDashboard() {}

    public static void event(String name, String[] parameters) {
        System.out.println("event " + name + " " + String.join(",", parameters));
    }

    public static void eventStart(String name, String[] parameters) {
        event(name + " (start)", parameters);
    }

    public static void eventEnd(String name, String[] parameters) {
        event(name + " (end)", parameters);
    }
}
