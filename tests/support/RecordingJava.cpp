/*
 * Turns each Java call into an entry in a list and a scripted result. `OpenClass` hands out
 * targets that share the `RecordingJava` they came from, which must outlive them because even
 * their destructors write to it. Answers are found by class and method together, while the log
 * spells only the method.
 */
#include "tests/support/RecordingJava.h"

#include <fmt/format.h>

using namespace Vantel;

namespace Testing {
namespace {

// Visitor that spells one argument for the log. The exact overloads win over the generic one,
// which takes the remaining kinds, such as numbers and booleans.
struct Spelling {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::vector<std::string>& texts) const {
        return fmt::format("[{}]", fmt::join(texts, ", "));
    }
    std::string operator()(const std::shared_ptr<JavaCallback>& callback) const {
        return std::string{callback->InterfaceName()};
    }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

} // namespace

class RecordingJava::Target : public JavaTarget {
public:
    Target(RecordingJava& java, std::string_view className) : _java(java), _className(className) {
        ++_java._openHandles;
    }
    ~Target() override { --_java._openHandles; }

    JavaValue Call(std::string_view method, const JavaArguments& arguments, JavaType result) override {
        const std::string name = fmt::format("{}.{}", _className, method);
        // Recorded before the answer runs, so a call that throws is in the log too.
        _java._calls.push_back({name, arguments});
        if (const auto found = _java._answers.find(name); found != _java._answers.end())
            return found->second(arguments);
        if (result == JavaType::Boolean) return false;
        if (result == JavaType::Int) return 0;
        return {};
    }

private:
    RecordingJava& _java;
    std::string _className;
};

void RecordingJava::Answer(const std::string& method, JavaValue result) {
    AnswerWith(method, [result](const JavaArguments&) { return result; });
}

// A later answer for the same method replaces the earlier one.
void RecordingJava::AnswerWith(const std::string& method, std::function<JavaValue(const JavaArguments&)> answer) {
    _answers[method] = std::move(answer);
}

void RecordingJava::Fail(const std::string& method) {
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit the stored function.
    AnswerWith(method, [method](const JavaArguments&) -> JavaValue { throw JavaException(method + " failed"); });
}

std::vector<std::string> RecordingJava::Log() const {
    std::vector<std::string> lines;
    for (const Call& call : _calls) {
        std::vector<std::string> arguments;
        for (const JavaValue& argument : call.arguments) arguments.push_back(std::visit(Spelling{}, argument));
        // Cuts after the last dot: "com.example.Share.save" is logged as "save".
        lines.push_back(
            fmt::format("{}({})", call.method.substr(call.method.rfind('.') + 1), fmt::join(arguments, ", ")));
    }
    return lines;
}

// `NewObject` comes here too, so a class and its objects share the same answers.
std::unique_ptr<JavaTarget> RecordingJava::OpenClass(std::string_view name) {
    return std::make_unique<Target>(*this, name);
}

} // namespace Testing
