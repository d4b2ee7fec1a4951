package com.ambrel.halcyra.sample;

import com.ambrel.halcyra.runtime.Halcyra;
import com.ambrel.halcyra.vantelwrapper.VantelWrapper;

/** The least that a host does: it opens a module, prints what it hears, and closes the module two seconds later. */
public class Main implements VantelWrapper.Listener {
    private static final int FRAMES_A_SECOND = 60;

    private final String configuration;
    private int framesLeft = -1;

    protected Main(String configuration) {
        this.configuration = configuration;
    }

    public static void main(String[] arguments) throws InterruptedException {
        if (arguments.length != 3) {
            System.err.println("usage: Main PACKAGE_FILE DATA_FOLDER CONFIGURATION");
            System.exit(2);
        }
        new Main(arguments[2]).run(arguments[0], arguments[1]);
    }

    protected void run(String packageFile, String dataFolder) throws InterruptedException {
        VantelWrapper.setListener(this);
        Halcyra.start(packageFile, dataFolder);
        while (Halcyra.step(1f / FRAMES_A_SECOND)) {
            if (framesLeft > 0 && --framesLeft == 0) {
                VantelWrapper.close();
            }
            Thread.sleep(1000 / FRAMES_A_SECOND);
        }
    }

    @Override
    public void onModuleReady() {
        System.out.println("onModuleReady");
        VantelWrapper.open(configuration);
    }

    @Override
    public void onModuleOpened() {
        System.out.println("onModuleOpened");
        framesLeft = 2 * FRAMES_A_SECOND;
    }

    @Override
    public void onModuleClosed() {
        System.out.println("onModuleClosed");
    }

    @Override
    public void onModuleEvent(String type, String message) {
        System.out.println("onModuleEvent " + type + " " + message);
    }
}
