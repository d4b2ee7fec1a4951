package com.pelmarwerk.core.permission;

/** Implemented by the runtime. */
public interface PermissionCallback {
    void PermissionRequestCallbackInternal(String message);
}
