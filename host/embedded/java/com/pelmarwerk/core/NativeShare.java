package com.pelmarwerk.core;

import java.io.File;

/** A stand-in for the plug-in. There is no gallery and no share sheet. */
public final class NativeShare {
    public static boolean isSpaceAvailable(int bytes) {
        return new File(".").getUsableSpace() > bytes;
    }

    public static boolean saveMedia(String path, String album, String extension) {
        return false;
    }

    public static void shareMedia(String path, String extension, String title, String subject, String body) {
        System.out.println("shareMedia " + path);
    }

    public static void openPhotoGallery() {
        System.out.println("openPhotoGallery");
    }
}
