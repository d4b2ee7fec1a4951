#pragma once

#include <memory>
#include <string_view>

#include "engine/java/JavaValue.h"

namespace Vantel {

/// A back-end's hold on one Java class or object. Destroying it releases the Java side's reference.
class JavaTarget {
public:
    virtual ~JavaTarget() = default;

    /// Calls a static method of a class, or an instance method of an object.
    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments, JavaType result) = 0;
};

/// The back-end behind `JavaClass` and `JavaObject`. Class names are written with dots, and every failure is a
/// `JavaException`. It outlives the targets that it hands out.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    virtual std::unique_ptr<JavaTarget> OpenClass(std::string_view name) = 0;

    /// Makes an object with the class's constructor that takes no arguments.
    virtual std::unique_ptr<JavaTarget> NewObject(std::string_view className) = 0;
};

} // namespace Vantel
