#pragma once

namespace Pelmar::Venturis {

enum class ErrorType : int;
enum class PermissionTypes : int;
class Error;
class Json;
struct VantelAudioType;

/// Selects the Venturis copy of the framework, as `HostCopy` selects the host's.
struct VenturisCopy {
    using ErrorType = Venturis::ErrorType;
    using Error = Venturis::Error;
    using Json = Venturis::Json;
    using PermissionTypes = Venturis::PermissionTypes;
    using VantelAudioType = Venturis::VantelAudioType;
};

} // namespace Pelmar::Venturis
