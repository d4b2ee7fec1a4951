#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Pelmar::Extensions {

/// As in "(1, 2.5, -3)".
std::string Log(Vantel::Vec3 vector);

std::string ToRichTextColor(std::string_view text, Vantel::Color color);
std::string ToRichTextSize(std::string_view text, int size);
std::string ToRichTextItalic(std::string_view text);
std::string ToRichTextBold(std::string_view text);

/// "RRGGBBAA". A channel is clamped and then cut, not rounded, so 0.5 gives "7F".
std::string ToHex(Vantel::Color color);
std::string ToHex(Vantel::Color32 color);

/// Reads "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". An empty text is logged and gives magenta; any other
/// that does not read throws `std::invalid_argument`.
Vantel::Color32 ToColor(std::string_view text);

} // namespace Pelmar::Extensions
