/*
 * Answers the engine's Java calls from a table of functions, by class name and then by method
 * name. OpenClass hands out a Target for one class, which looks the method up at each call.
 */
#include "host/java/HostJava.h"

#include <fmt/core.h>

#include "host/Output.h"

using namespace Vantel;

namespace Halcyra {
namespace {

// Turns an argument into what the output can show. A callback has no value to print, so its
// interface name stands for it, or empty data when it is null.
struct AsData {
    Data operator()(std::monostate) const { return {}; }
    Data operator()(const std::vector<std::string>& texts) const { return Data::List({texts.begin(), texts.end()}); }
    Data operator()(const std::shared_ptr<JavaCallback>& callback) const {
        return callback ? Data{std::string{callback->InterfaceName()}} : Data{};
    }
    Data operator()(const auto& value) const { return value; }
};

} // namespace

class HostJava::Target : public JavaTarget {
public:
    explicit Target(const Class& methods) : _methods(methods) {}

    JavaValue Call(std::string_view method, const JavaArguments& arguments, JavaType) override {
        const auto found = _methods.find(method);
        if (found == _methods.end()) throw JavaException(fmt::format("There is no Java method {}", method));
        return found->second(arguments);
    }

private:
    // Refers into the table itself. Entries of a std::map stay in place when others are added, so
    // this holds as long as the HostJava lives.
    const Class& _methods;
};

// Defining the same name again replaces the earlier function.
void HostJava::Define(const std::string& className, const std::string& name, Method method) {
    _classes[className][name] = std::move(method);
}

void HostJava::DefineAction(const std::string& className, const std::string& name, Method method) {
    Define(className, name, [this, fullName = className + '.' + name, method](const JavaArguments& arguments) {
        Data listed = Data::List();
        for (const JavaValue& argument : arguments) listed.Items().push_back(std::visit(AsData{}, argument));
        // Written before the method runs, so that lines which the method causes come after its
        // own.
        _output.WriteCall({{"java", fullName}, {"args", listed}});
        return method ? method(arguments) : JavaValue{};
    });
}

std::unique_ptr<JavaTarget> HostJava::OpenClass(std::string_view name) {
    const auto found = _classes.find(name);
    if (found == _classes.end()) throw JavaException(fmt::format("There is no Java class {}", name));
    return std::make_unique<Target>(found->second);
}

} // namespace Halcyra
