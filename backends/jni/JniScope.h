#pragma once

#include <string>

#include <jni.h>

#include "engine/java/JavaValue.h"

namespace Vantel {

/// One stretch of work with the virtual machine, on any thread. It attaches a thread that Java does not know, and its
/// end frees every local reference made in it.
class JniScope {
public:
    explicit JniScope(JavaVM& machine);
    ~JniScope();
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    JNIEnv* operator->() const { return _env; }

    /// Turns a pending Java exception into a `JavaException`.
    void Check() const;
    template <class Result>
    Result Checked(Result result) const {
        Check();
        return result;
    }

    /// By its name with dots.
    jclass FindClass(std::string_view name) const;

    // Text crosses as standard UTF-8. JNI's own functions use a form that spoils NUL and anything beyond 16 bits.
    jstring ToJava(std::string_view text) const;
    std::string ToText(jobject string) const;

    /// A boxed boolean or integer, a string or an array of strings; anything else reads as null.
    JavaValue ToValue(jobject object) const;

private:
    jobject Utf8() const;

    JavaVM& _machine;
    JNIEnv* _env = nullptr;
    bool _attached = false;
};

} // namespace Vantel
