package com.ambrel.halcyra.runtime;

import java.util.concurrent.atomic.AtomicInteger;

/** The runtime in libhalcyra. The thread that starts it is its main thread, and must step it. */
public final class Halcyra {
    private static final AtomicInteger faults = new AtomicInteger();

    static {
        System.loadLibrary("halcyra");
    }

    private Halcyra() {}

    /** The stored settings and the app's files go under {@code dataFolder}. */
    public static native void start(String packageFile, String dataFolder);

    /** Runs one frame. Answers false once the app has quit, which ends the runtime but not this process. */
    public static native boolean step(float seconds);

    /** Calls a method of the bridge as the next frame begins. Any thread may call it. */
    public static native void send(String method, String text);

    /** How many exceptions the runtime has had to contain. */
    public static int faultCount() {
        return faults.get();
    }

    private static void onFault(String text) {
        faults.incrementAndGet();
        System.err.println("Halcyra fault: " + text);
    }
}
