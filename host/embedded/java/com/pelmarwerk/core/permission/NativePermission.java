package com.pelmarwerk.core.permission;

import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/** A stand-in for the plug-in: the user grants everything, and the reply comes from a thread of its own. */
public final class NativePermission {
    private static final Set<String> granted = ConcurrentHashMap.newKeySet();

    public boolean isPermissionGranted(String permission) {
        return granted.contains(permission);
    }

    public void grantPermission(String permission, PermissionCallback callback) {
        new Thread(() -> {
            granted.add(permission);
            callback.PermissionRequestCallbackInternal(
                "{\"permission\":\"" + permission + "\",\"grantResult\":\"PERMISSION_GRANTED\"}");
        }).start();
    }
}
