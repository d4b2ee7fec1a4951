#pragma once

#include <jni.h>

#include "engine/java/JavaRuntime.h"

namespace Vantel {

/// Calls into the virtual machine that has loaded us. A method is found by its name and the types of the arguments, so
/// its parameters must be exactly boolean, int, String, String[] or the callback's interface.
///
/// A callback is handed to Java as a proxy made by the class `CallbackClass`, which the host must ship. It lives until
/// Java has collected that proxy.
class JniRuntime final : public JavaRuntime {
public:
    static constexpr std::string_view CallbackClass = "com.ambrel.halcyra.runtime.NativeCallback";

    explicit JniRuntime(JavaVM& machine);

    std::unique_ptr<JavaTarget> OpenClass(std::string_view name) override;
    std::unique_ptr<JavaTarget> NewObject(std::string_view className) override;

private:
    JavaVM& _machine;
};

/// The body of a native method. An exception that leaves `body` is thrown on in Java, as an `IllegalStateException`.
template <class Body>
auto CalledFromJava(JNIEnv* env, Body body) -> decltype(body(std::declval<JavaVM&>())) {
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    try {
        return body(*machine);
    } catch (const std::exception& error) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
        return decltype(body(*machine))();
    }
}

} // namespace Vantel
