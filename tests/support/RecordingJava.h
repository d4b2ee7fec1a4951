#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/java/JavaRuntime.h"

namespace Testing {

/// Stands in for Java: every class and method exists, and every call is recorded. A method without an answer gives
/// false, 0 or null. Attach it as the `JavaRuntime`. Methods are named with their class: "com.example.Share.save".
class RecordingJava : public Vantel::JavaRuntime {
public:
    struct Call {
        std::string method;
        Vantel::JavaArguments arguments;
    };

    void Answer(const std::string& method, Vantel::JavaValue result);
    void AnswerWith(const std::string& method, std::function<Vantel::JavaValue(const Vantel::JavaArguments&)> answer);
    /// Makes the method raise a `JavaException`.
    void Fail(const std::string& method);

    const std::vector<Call>& Calls() const { return _calls; }
    /// The calls so far, without their class: "save(photo.jpg, 3, true, [a, b])".
    std::vector<std::string> Log() const;
    void Clear() { _calls.clear(); }

    /// How many classes and objects have not been released.
    int OpenHandles() const { return _openHandles; }

    std::unique_ptr<Vantel::JavaTarget> OpenClass(std::string_view name) override;
    std::unique_ptr<Vantel::JavaTarget> NewObject(std::string_view className) override { return OpenClass(className); }

private:
    class Target;

    std::map<std::string, std::function<Vantel::JavaValue(const Vantel::JavaArguments&)>> _answers;
    std::vector<Call> _calls;
    int _openHandles = 0;
};

} // namespace Testing
