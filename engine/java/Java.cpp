#include "engine/java/Java.h"

#include <fmt/format.h>

#include "engine/runtime/Engine.h"

namespace Vantel {
namespace {

JavaRuntime& RuntimeFor(std::string_view className) {
    JavaRuntime* runtime = Engine::Backend<JavaRuntime>();
    return runtime ? *runtime : throw JavaException(fmt::format("There is no Java runtime to find {} in", className));
}

} // namespace

JavaValue JavaReference::Invoke(std::string_view method, const JavaArguments& arguments, JavaType result) const {
    JavaValue value = _target->Call(method, arguments, result);
    if (result == JavaType::Void || value.index() == static_cast<std::size_t>(result)) return value;
    if (result == JavaType::String && std::holds_alternative<std::monostate>(value)) return std::string{};
    throw JavaException(fmt::format("The Java method {} gave a result of another type", method));
}

JavaClass::JavaClass(std::string_view name) : JavaReference(RuntimeFor(name).OpenClass(name)) {}

JavaObject::JavaObject(std::string_view className) : JavaReference(RuntimeFor(className).NewObject(className)) {}

} // namespace Vantel
