#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/java/JavaRuntime.h"

namespace Halcyra {

class Output;

/// The Java side of the simulated phone: classes whose methods are our own functions, static and instance methods
/// alike. What is not defined raises a `JavaException`, as it would on a phone. Define everything before the first
/// frame.
///
///     java.Define(SystemClass, "getVersionCode", [](const JavaArguments&) { return "1"; });
///     java.DefineAction(SystemClass, "showToast");
class HostJava : public Vantel::JavaRuntime {
public:
    using Method = std::function<Vantel::JavaValue(const Vantel::JavaArguments&)>;

    explicit HostJava(Output& output) : _output(output) {}

    /// A method that only answers, or that reports its calls by itself.
    void Define(const std::string& className, const std::string& name, Method method);

    /// A method that acts: each call is a `java` line of the output, and then runs `method`, if there is one.
    void DefineAction(const std::string& className, const std::string& name, Method method = {});

    std::unique_ptr<Vantel::JavaTarget> OpenClass(std::string_view name) override;
    std::unique_ptr<Vantel::JavaTarget> NewObject(std::string_view className) override { return OpenClass(className); }

private:
    class Target;
    using Class = std::map<std::string, Method, std::less<>>;

    Output& _output;
    std::map<std::string, Class, std::less<>> _classes;
};

/// One argument of a call. Throws a `JavaException` when it is missing or of another type.
template <class T>
const T& JavaArgument(const Vantel::JavaArguments& arguments, std::size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return value ? *value : throw Vantel::JavaException("No method takes these arguments");
}

} // namespace Halcyra
