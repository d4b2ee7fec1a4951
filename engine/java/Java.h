#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/java/JavaRuntime.h"

namespace Vantel {

/// A hold on a Java class or object, released when it goes out of scope: so before an exception from a call on a
/// temporary reaches the caller. Every failure, a missing `JavaRuntime` included, is a `JavaException`.
///
///     bool fits = JavaClass("com.example.Storage").Call<bool>("isSpaceAvailable", size);
class JavaReference {
public:
    /// `Result` is void, bool, int or std::string; a null string reads as empty.
    template <typename Result = void, typename... Arguments>
    Result Call(std::string_view method, Arguments&&... arguments) const {
        const JavaArguments values{ToJava(std::forward<Arguments>(arguments))...};
        if constexpr (std::is_void_v<Result>) {
            Invoke(method, values, JavaType::Void);
        } else {
            return std::get<Result>(Invoke(method, values, static_cast<JavaType>(JavaValue(Result{}).index())));
        }
    }

protected:
    explicit JavaReference(std::unique_ptr<JavaTarget> target) : _target(std::move(target)) {}

private:
    static JavaValue ToJava(std::string_view text) { return std::string(text); }

    template <typename Value>
        requires(!std::is_convertible_v<Value, std::string_view>)
    static JavaValue ToJava(Value&& value) {
        return std::forward<Value>(value);
    }

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments, JavaType result) const;

    std::unique_ptr<JavaTarget> _target;
};

/// A class, for calls of its static methods.
class JavaClass : public JavaReference {
public:
    explicit JavaClass(std::string_view name);
};

/// A new object of a class, for calls of its instance methods.
class JavaObject : public JavaReference {
public:
    explicit JavaObject(std::string_view className);
};

} // namespace Vantel
