#include "engine/net/Url.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/runtime/Strings.h"

namespace Vantel::Url {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view{"-._~"}.find(c) != std::string_view::npos;
}

std::string EncodeField(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

} // namespace

bool IsWeb(std::string_view url) {
    const std::string lower = Strings::Lower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string EncodeForm(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += EncodeField(name) + '=' + EncodeField(value);
    }
    return form;
}

std::string Decode(std::string_view text) {
    constexpr std::size_t EscapeLength = 3;
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool escaped =
            text.size() >= EscapeLength && text.front() == '%' &&
            std::from_chars(&text[1], text.data() + EscapeLength, byte, 16).ptr == text.data() + EscapeLength;
        decoded += escaped ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escaped ? EscapeLength : 1);
    }
    return decoded;
}

} // namespace Vantel::Url
