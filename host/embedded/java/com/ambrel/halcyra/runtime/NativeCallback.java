package com.ambrel.halcyra.runtime;

import java.lang.ref.Cleaner;
import java.lang.ref.Reference;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Stands for an interface that the runtime implements. The native side is released when Java lets go of it. */
final class NativeCallback implements InvocationHandler {
    private static final Cleaner cleaner = Cleaner.create();

    private final long hold;

    private NativeCallback(long hold) {
        this.hold = hold;
    }

    private static Object make(Class<?> implemented, long hold) {
        NativeCallback handler = new NativeCallback(hold);
        Object proxy = Proxy.newProxyInstance(implemented.getClassLoader(), new Class<?>[] {implemented}, handler);
        cleaner.register(handler, () -> release(hold));
        return proxy;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws ReflectiveOperationException {
        if (method.getName().equals("equals") && method.getDeclaringClass() == Object.class) {
            return proxy == arguments[0];
        }
        if (method.getDeclaringClass() == Object.class) {
            return method.invoke(this, arguments);
        }
        try {
            call(hold, method.getName(), arguments);
            return null;
        } finally {
            Reference.reachabilityFence(this);
        }
    }

    private static native void call(long hold, String method, Object[] arguments);

    private static native void release(long hold);
}
