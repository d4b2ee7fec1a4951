#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vantel {

class JavaCallback;

/// The Java types that cross the boundary, in the order of `JavaValue`'s alternatives.
enum class JavaType { Void, Boolean, Int, String, StringArray, Callback };

/// An argument or a result of a Java call. The empty alternative stands for `void` and for `null`.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::string, std::vector<std::string>,
                               std::shared_ptr<JavaCallback>>;
using JavaArguments = std::vector<JavaValue>;

/// An exception raised on the Java side, a class or method that does not exist there, or a result of the wrong type.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Our implementation of a Java interface. Java shares its ownership for as long as it holds the object.
class JavaCallback {
public:
    virtual ~JavaCallback() = default;

    /// The interface's full name, with dots.
    virtual std::string_view InterfaceName() const = 0;

    /// Called on whichever thread Java chooses, so it must not touch the scene.
    virtual void Invoke(std::string_view method, const JavaArguments& arguments) = 0;
};

} // namespace Vantel
