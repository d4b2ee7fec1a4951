#include "core/twins/RuntimePermission.h"

#include "engine/reflect/Data.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

template <>
auto Pelmar::Venturis::AndroidRuntimePermission::ReadReply(const std::string& message) -> Reply {
    Log::Info(message);
    const Data reply = Data::FromJson(message);
    const auto text = [&reply](std::string_view key) {
        const Data* value = reply.Find(key);
        return value && value->IsText() ? value->AsText() : "";
    };
    return {text("permission"), text("grantResult")};
}
