package com.ambrel.halcyra.vantelwrapper;

import com.ambrel.halcyra.runtime.Halcyra;

/** The app's end of the bridge: three calls in, from any thread, and four out, on the runtime's main thread. */
public final class VantelWrapper {
    public interface Listener {
        void onModuleReady();

        void onModuleOpened();

        void onModuleClosed();

        void onModuleEvent(String type, String message);
    }

    private static volatile Listener listener;

    private VantelWrapper() {}

    /** Must be set before the runtime's first step. */
    public static void setListener(Listener newListener) {
        listener = newListener;
    }

    public static void open(String configuration) {
        Halcyra.send("Open", configuration);
    }

    public static void close() {
        Halcyra.send("Close", "");
    }

    public static void sendEvent(String message) {
        Halcyra.send("OnNativeEvent", message);
    }

    static void onModuleReady() {
        listener.onModuleReady();
    }

    static void onModuleOpened() {
        listener.onModuleOpened();
    }

    static void onModuleClosed() {
        listener.onModuleClosed();
    }

    static void onModuleEvent(String type, String message) {
        listener.onModuleEvent(type, message);
    }
}
