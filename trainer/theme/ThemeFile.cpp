/*
 * Turns a theme's JSON text into tables and colours. `Parse` reads the root's members through
 * `ReadTable` and `ReadColor`, and an error in any of them leaves by exception, so a caller gets a
 * complete `ThemeFile` or none.
 */
#include "trainer/theme/ThemeFile.h"

#include <charconv>

#include "engine/reflect/Data.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

/// Not 255: themes' colours are chosen with this in mind.
constexpr float ChannelScale = 256;

// Values that are not text are taken in their JSON form, so a channel may be written as 128 or as
// "128".
std::string TextOf(const Data& value) {
    return value.IsText() ? value.AsText() : value.ToJson();
}

ThemeFile::Table ReadTable(const Data& list) {
    ThemeFile::Table table;
    for (const Data& entry : list.Items()) {
        const std::string key = TextOf(entry.At("key"));
        // `emplace` keeps the first entry and reports the second, which is how a repeat is
        // noticed.
        if (!table.emplace(key, TextOf(entry.At("value"))).second) entry.Fail("the key [" + key + "] is repeated");
    }
    return table;
}

float ReadChannel(const Data& channel) {
    const std::string text{Strings::Trim(TextOf(channel))};
    const char* const end = text.data() + text.size();
    float value = 0;
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    // "12px" parses as 12 but stops short of the end, and "inf" parses in full but is not finite;
    // both are refused.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value))
        channel.Fail("[" + text + "] is not a number");
    // 128 gives 0.5 and 255 gives about 0.996. Nothing is clamped, so 512 gives 2.
    return value / ChannelScale;
}

Color ReadColor(const Data& color) {
    // Alpha is fixed at 1 and not read from the file.
    return {ReadChannel(color.At("red")), ReadChannel(color.At("green")), ReadChannel(color.At("blue")), 1};
}

} // namespace

ThemeFile ThemeFile::Parse(std::string_view text) {
    const Data root = Data::FromJson(text);
    return {
        .messages = ReadTable(root.At("messages")),
        .buttonText = ReadTable(root.At("buttons")),
        .images = ReadTable(root.At("images")),
        .primary = ReadColor(root.At("colors").At("primary")),
        .secondary = ReadColor(root.At("colors").At("secondary")),
    };
}

} // namespace KavrenTrainer
