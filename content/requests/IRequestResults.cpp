/*
 * Finds a header of a finished request and reads header text as a whole number, both on behalf of
 * `GetHeader`.
 */
#include "content/requests/IRequestResults.h"

#include <charconv>

#include "core/twins/Error.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
std::optional<std::string> IHeaderRequestResult<Copy>::FindHeader(const std::string& header) const {
    // `Finished` is only for a result without an error, so this test comes first.
    if (!this->Success()) return std::nullopt;
    const std::optional<std::string> value = this->Finished().Web().Header(header);
    if (!value) Log::Error("Request does not contain header [{}]", header);
    return value;
}

template <class Copy>
std::optional<int> IHeaderRequestResult<Copy>::ParseInt(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "1024" passes, while "12px", an empty text and an
    // overflow give nothing.
    return error == std::errc{} && stop == end ? std::optional{number} : std::nullopt;
}

template class IHeaderRequestResult<HostCopy>;
template class IHeaderRequestResult<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
