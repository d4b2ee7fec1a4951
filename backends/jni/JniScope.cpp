/*
 * Gives C++ code access to Java on the current thread, and translates strings, values and
 * exceptions between the two. A scope attaches the thread if needed and pushes a frame of local
 * references, which its destructor pops; the conversions nest further scopes so that their
 * temporaries go early. A failed JNI call leaves a Java exception pending, and Check has to turn
 * it into a C++ one before other work goes on.
 */
#include "backends/jni/JniScope.h"

#include "engine/runtime/Strings.h"

namespace Vantel {
namespace {

constexpr jint LocalReferences = 64;

} // namespace

JniScope::JniScope(JavaVM& machine) : _machine(machine) {
    auto** env = reinterpret_cast<void**>(&_env);
    // A nested scope finds the thread attached and leaves `_attached` false, so only the scope
    // that attached the thread detaches it. A daemon thread does not hold up the virtual machine's
    // shutdown.
    _attached = machine.GetEnv(env, JNI_VERSION_1_6) == JNI_EDETACHED;
    if (_attached && machine.AttachCurrentThreadAsDaemon(env, nullptr) != JNI_OK)
        throw JavaException("Java refuses this thread");
    if (_env->PushLocalFrame(LocalReferences) != JNI_OK) Check();
}

JniScope::~JniScope() {
    _env->PopLocalFrame(nullptr);
    if (_attached) _machine.DetachCurrentThread();
}

void JniScope::Check() const {
    if (!_env->ExceptionCheck()) return;
    const jthrowable thrown = _env->ExceptionOccurred();
    // Cleared first, because JNI allows hardly any calls while an exception is pending, and
    // `toString` has to be called below.
    _env->ExceptionClear();

    const jmethodID toString = _env->GetMethodID(_env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject text = toString ? _env->CallObjectMethod(thrown, toString) : nullptr;
    if (!_env->ExceptionCheck()) throw JavaException(ToText(text));
    _env->ExceptionClear();
    throw JavaException("A Java exception that cannot describe itself");
}

jclass JniScope::FindClass(std::string_view name) const {
    return Checked(_env->FindClass(Strings::ReplaceAll(name, ".", "/").c_str()));
}

jobject JniScope::Utf8() const {
    const jclass charsets = FindClass("java.nio.charset.StandardCharsets");
    return _env->GetStaticObjectField(charsets,
                                      Checked(_env->GetStaticFieldID(charsets, "UTF_8", "Ljava/nio/charset/Charset;")));
}

jstring JniScope::ToJava(std::string_view text) const {
    const JniScope inner{_machine};
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = Checked(_env->NewByteArray(size));
    _env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = FindClass("java.lang.String");
    const jmethodID constructor = Checked(_env->GetMethodID(type, "<init>", "([BLjava/nio/charset/Charset;)V"));
    const jobject string = Checked(_env->NewObject(type, constructor, bytes, Utf8()));

    // Carry the string alone out of the inner frame, and leave an empty one for `inner` to end.
    const auto kept = static_cast<jstring>(_env->PopLocalFrame(string));
    // Without this frame the destructor of `inner` would pop the caller's, and free `kept` with
    // it.
    _env->PushLocalFrame(0);
    return kept;
}

std::string JniScope::ToText(jobject string) const {
    if (!string) return {};
    const JniScope inner{_machine};
    const jmethodID getBytes =
        Checked(_env->GetMethodID(FindClass("java.lang.String"), "getBytes", "(Ljava/nio/charset/Charset;)[B"));
    const auto bytes = static_cast<jbyteArray>(Checked(_env->CallObjectMethod(string, getBytes, Utf8())));
    const jsize size = _env->GetArrayLength(bytes);
    // Sized in bytes, not characters: "é" is one character in Java and two bytes here.
    std::string text(size, '\0');
    _env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

JavaValue JniScope::ToValue(jobject object) const {
    if (!object) return {};
    const JniScope inner{_machine};
    const auto is = [&](std::string_view type) { return _env->IsInstanceOf(object, FindClass(type)); };
    const auto method = [&](const char* name, const char* signature) {
        return Checked(_env->GetMethodID(_env->GetObjectClass(object), name, signature));
    };

    if (is("java.lang.String")) return ToText(object);
    // A jboolean is a byte; the comparison makes it a bool, so that the value holds a boolean and
    // not a number.
    if (is("java.lang.Boolean")) return Checked(_env->CallBooleanMethod(object, method("booleanValue", "()Z"))) != 0;
    if (is("java.lang.Integer")) return Checked(_env->CallIntMethod(object, method("intValue", "()I")));
    if (!is("[Ljava.lang.String;")) return {};

    const auto array = static_cast<jobjectArray>(object);
    std::vector<std::string> texts;
    for (jsize i = 0; i < _env->GetArrayLength(array); ++i) {
        // One scope per element bounds the references in use, whatever the array's length. A null
        // element becomes an empty string.
        const JniScope element{_machine};
        texts.push_back(ToText(_env->GetObjectArrayElement(array, i)));
    }
    return texts;
}

} // namespace Vantel
