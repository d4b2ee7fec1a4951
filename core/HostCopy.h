#pragma once

struct VantelAudioType;

namespace Pelmar {

enum class ErrorType : int;
class Error;
namespace Native {
enum class PermissionTypes : int;
}
namespace Services {
class Json;
}

/// Selects the host copy of the framework in the templates of `Pelmar::Common`, and names those of its types that
/// shared code cannot spell as `Common::Something<Copy>`.
struct HostCopy {
    using ErrorType = Pelmar::ErrorType;
    using Error = Pelmar::Error;
    using Json = Services::Json;
    using PermissionTypes = Native::PermissionTypes;
    using VantelAudioType = ::VantelAudioType;
};

} // namespace Pelmar
