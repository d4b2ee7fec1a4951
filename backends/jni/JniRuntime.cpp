/*
 * Calls Java methods from C++ by name, and lets Java call back into C++. Opening a class or making
 * an object yields a target that keeps a global reference; a call on it opens a JniScope, builds
 * the signature from the argument values, converts them to Java and converts the result back
 * before the scope frees its local references. A callback travels as a Java proxy that carries the
 * address of a heap-held shared pointer as a long. Java passes that long to the two native
 * functions that the constructor registers, so the runtime has to exist before a callback is used.
 */
#include "backends/jni/JniRuntime.h"

#include <functional>

#include "backends/jni/JniScope.h"
#include "engine/runtime/Strings.h"

namespace Vantel {
namespace {

/// What the Java side of a callback holds, as a long.
using CallbackHold = std::shared_ptr<JavaCallback>;

// `hold` is the address that MakeProxy gave to Java, so it is valid only until ReleaseCallback has
// run for it. A null `arguments` counts as no arguments. The scope opened for each element frees
// its local references before the next, so a long array does not pile them up.
void JNICALL InvokeCallback(JNIEnv* env, jclass, jlong hold, jstring method, jobjectArray arguments) {
    CalledFromJava(env, [&](JavaVM& machine) {
        const JniScope java{machine};
        JavaArguments values;
        for (jsize i = 0; arguments && i < java->GetArrayLength(arguments); ++i) {
            const JniScope element{machine};
            values.push_back(java.ToValue(java->GetObjectArrayElement(arguments, i)));
        }
        (*reinterpret_cast<CallbackHold*>(hold))->Invoke(java.ToText(method), values);
    });
}

// Takes back the ownership that MakeProxy gave away, so it must run just once for a `hold`. It
// drops one share of the callback, which lives on while others hold it.
void JNICALL ReleaseCallback(JNIEnv*, jclass, jlong hold) {
    const std::unique_ptr<CallbackHold> released{reinterpret_cast<CallbackHold*>(hold)};
}

jobject MakeProxy(const JniScope& java, const CallbackHold& callback) {
    const jclass maker = java.FindClass(JniRuntime::CallbackClass);
    const jmethodID make =
        java.Checked(java->GetStaticMethodID(maker, "make", "(Ljava/lang/Class;J)Ljava/lang/Object;"));
    const jclass implemented = java.FindClass(callback->InterfaceName());
    // Java gets its own share of the callback. The unique pointer owns it until the proxy exists,
    // so an exception from `make` frees it; from then on it waits for ReleaseCallback.
    auto hold = std::make_unique<CallbackHold>(callback);
    const jobject proxy =
        java.Checked(java->CallStaticObjectMethod(maker, make, implemented, reinterpret_cast<jlong>(hold.get())));
    static_cast<void>(hold.release());
    return proxy;
}

jobject MakeArray(const JniScope& java, const std::vector<std::string>& texts) {
    const auto size = static_cast<jsize>(texts.size());
    const jobjectArray array = java.Checked(java->NewObjectArray(size, java.FindClass("java.lang.String"), nullptr));
    for (jsize i = 0; i < size; ++i) {
        const jstring text = java.ToJava(texts[i]);
        java->SetObjectArrayElement(array, i, text);
        java.Check();
        // Freed at once, since an array of thousands would otherwise keep as many references in
        // the caller's frame.
        java->DeleteLocalRef(text);
    }
    return array;
}

// References made here belong to the frame of `java`, so that scope has to outlive the call that
// takes them. An empty value falls through to a null reference.
jvalue ToArgument(const JniScope& java, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<std::int32_t>(&value)) return {.i = *number};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = java.ToJava(*text)};
    if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) return {.l = MakeArray(java, *texts)};
    if (const auto* callback = std::get_if<CallbackHold>(&value)) return {.l = MakeProxy(java, *callback)};
    return {.l = nullptr};
}

std::string Descriptor(JavaType type) {
    switch (type) {
        case JavaType::Void: return "V";
        case JavaType::Boolean: return "Z";
        case JavaType::Int: return "I";
        case JavaType::StringArray: return "[Ljava/lang/String;";
        default: return "Ljava/lang/String;";
    }
}

/// A null argument counts as a string.
std::string Signature(const JavaArguments& arguments, JavaType result) {
    std::string signature = "(";
    for (const JavaValue& argument : arguments) {
        if (const auto* callback = std::get_if<CallbackHold>(&argument)) {
            signature += 'L' + Strings::ReplaceAll((*callback)->InterfaceName(), ".", "/") + ';';
        } else {
            // An alternative's index is cast to JavaType, so JavaValue and JavaType must keep the
            // same order. The arguments true, 5 and null with a Void result give
            // "(ZILjava/lang/String;)V".
            signature += Descriptor(argument.index() == 0 ? JavaType::String : static_cast<JavaType>(argument.index()));
        }
    }
    return signature + ')' + Descriptor(result);
}

class JniTarget final : public JavaTarget {
public:
    enum class Kind { Class, Object };

    // `target` is a local reference that dies with the caller's scope; the global one made here
    // lasts until the destructor and can be used from any thread.
    JniTarget(JavaVM& machine, jobject target, Kind kind)
        : _machine(machine), _target(JniScope { machine } -> NewGlobalRef(target)), _isClass(kind == Kind::Class) {}
    // Opens a scope of its own, as the last owner may let go on a thread that is not attached to
    // Java.
    ~JniTarget() override {
        JniScope {
            _machine
        } -> DeleteGlobalRef(_target);
    }

    JavaValue Call(std::string_view name, const JavaArguments& arguments, JavaType result) override {
        const JniScope java{_machine};
        const jclass type = _isClass ? static_cast<jclass>(_target) : java->GetObjectClass(_target);
        const auto find = _isClass ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
        // Looked up before the arguments are converted, so a method that does not exist throws
        // before any proxy is made.
        const jmethodID method = java.Checked(std::invoke(find, java.operator->(), type, std::string{name}.c_str(),
                                                          Signature(arguments, result).c_str()));

        std::vector<jvalue> values;
        for (const JavaValue& argument : arguments) values.push_back(ToArgument(java, argument));
        const auto call = [&](auto onClass, auto onObject) {
            JNIEnv* env = java.operator->();
            return _isClass ? (env->*onClass)(type, method, values.data())
                            : (env->*onObject)(_target, method, values.data());
        };

        switch (result) {
            case JavaType::Void:
                call(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
                // A void call returns nothing to check, so an empty value is passed through for
                // the sake of the exception check.
                return java.Checked(JavaValue{});
            case JavaType::Boolean:
                return java.Checked(call(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA)) != 0;
            case JavaType::Int: return java.Checked(call(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA));
            default:
                // Strings and string arrays alike: ToValue goes by the object's own class, and a
                // null comes back as an empty value.
                return java.ToValue(java.Checked(call(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA)));
        }
    }

private:
    JavaVM& _machine;
    jobject _target;
    bool _isClass;
};

} // namespace

JniRuntime::JniRuntime(JavaVM& machine) : _machine(machine) {
    const auto native = [](const char* name, const char* signature, auto* function) {
        return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature),
                               reinterpret_cast<void*>(function)};
    };
    // The signatures must agree with the functions' parameters after the environment and the
    // class, J being the hold. The cast to a plain pointer drops the C++ types, so the compiler
    // cannot notice a mismatch.
    const JNINativeMethod methods[] = {native("call", "(JLjava/lang/String;[Ljava/lang/Object;)V", &InvokeCallback),
                                       native("release", "(J)V", &ReleaseCallback)};
    const JniScope java{machine};
    java.Checked(java->RegisterNatives(java.FindClass(CallbackClass), methods, std::size(methods)));
}

std::unique_ptr<JavaTarget> JniRuntime::OpenClass(std::string_view name) {
    const JniScope java{_machine};
    return std::make_unique<JniTarget>(_machine, java.FindClass(name), JniTarget::Kind::Class);
}

std::unique_ptr<JavaTarget> JniRuntime::NewObject(std::string_view className) {
    const JniScope java{_machine};
    const jclass type = java.FindClass(className);
    // Only a constructor without parameters is looked for. The inner check catches its absence,
    // the outer one an exception thrown while it runs.
    const jobject object = java.Checked(java->NewObject(type, java.Checked(java->GetMethodID(type, "<init>", "()V"))));
    return std::make_unique<JniTarget>(_machine, object, JniTarget::Kind::Object);
}

} // namespace Vantel
