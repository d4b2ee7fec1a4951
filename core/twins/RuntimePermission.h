#pragma once

#include "core/native/RuntimePermission.h"
#include "core/twins/NativePermission.h"

namespace Pelmar::Venturis {

using IRuntimePermission = Common::IRuntimePermission<VenturisCopy>;
using AndroidRuntimePermission = Common::AndroidRuntimePermission<VenturisCopy>;
using IOSRuntimePermission = Common::IOSRuntimePermission<VenturisCopy>;
using EditorRuntimePermission = Common::EditorRuntimePermission<VenturisCopy>;

} // namespace Pelmar::Venturis

/// Logs the reply, and reads it as strict JSON.
template <>
auto Pelmar::Venturis::AndroidRuntimePermission::ReadReply(const std::string& message) -> Reply;
