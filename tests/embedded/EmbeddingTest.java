import com.ambrel.halcyra.runtime.Halcyra;
import com.ambrel.halcyra.sample.Main;
import com.ambrel.halcyra.vantelwrapper.VantelWrapper;
import java.io.File;
import java.util.List;
import java.util.UUID;
import java.util.concurrent.CopyOnWriteArrayList;

/** The sample host, noting all that it hears. */
public final class EmbeddingTest extends Main {
    private static final String GREETING = "{\"type\":\"GREETING\",\"text\":\"Grüße, 世界 \uD83C\uDF0C\"}";

    private final List<String> heard = new CopyOnWriteArrayList<>();

    private EmbeddingTest(String configuration) {
        super(configuration);
    }

    public static void main(String[] arguments) throws InterruptedException {
        String build = arguments[0];
        File data = new File(System.getProperty("java.io.tmpdir"), "halcyra-test-" + UUID.randomUUID());
        EmbeddingTest host = new EmbeddingTest("{\"module\":\"trainer\",\"simulate\":true}");
        try {
            host.run(build + "/package.vantel3d", data.toString());
        } finally {
            delete(data);
        }

        // The permission's callback is released after the runtime has ended, by the collector's thread.
        System.gc();
        Thread.sleep(200);

        for (String expected : List.of("opened", "APPLICATION_START", "closed", "PROBE " + GREETING, "PROBE granted",
                 "PROBE from a worker", "PROBE java.lang.IllegalArgumentException: 100 é true",
                 "PROBE java.lang.NoSuchMethodError")) {
            require(host.heard.stream().filter(line -> line.startsWith(expected)).count() == 1, "once: " + expected);
        }
        require(Halcyra.faultCount() == 0, "no fault");
    }

    private static void delete(File file) {
        for (File child : file.isDirectory() ? file.listFiles() : new File[0]) {
            delete(child);
        }
        file.delete();
    }

    private static void require(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError("Expected " + what);
        }
    }

    private static native void probe();

    static int refuse(String[] texts, boolean flag) {
        throw new IllegalArgumentException(texts.length + " " + texts[99] + " " + flag);
    }

    @Override
    public void onModuleOpened() {
        super.onModuleOpened();
        heard.add("opened");
        System.loadLibrary("probe");
        probe();
        new Thread(() -> VantelWrapper.sendEvent(GREETING)).start();
    }

    @Override
    public void onModuleClosed() {
        heard.add("closed");
    }

    @Override
    public void onModuleEvent(String type, String message) {
        super.onModuleEvent(type, message);
        heard.add(type + " " + message);
    }
}
