#pragma once

#include <string>
#include <string_view>

#include "engine/net/HttpMessage.h"

namespace Vantel::Url {

/// Whether the scheme, in any case, is http or https.
bool IsWeb(std::string_view url);

/// In the form application/x-www-form-urlencoded.
std::string EncodeForm(const HttpFields& fields);

/// Turns each %XX into its byte, and keeps anything else.
std::string Decode(std::string_view text);

} // namespace Vantel::Url
