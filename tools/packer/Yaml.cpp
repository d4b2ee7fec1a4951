/*
 * Turns YAML text into a tree of Data values that carry their file and line for error messages.
 * yaml-cpp parses the whole text first, then Read walks the nodes from the root down and
 * ReadScalar settles the type of each scalar. One shared string holds the file name for the whole
 * tree.
 */
#include "tools/packer/Yaml.h"

#include <charconv>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace Vantel::Packer {
namespace {

using File = std::shared_ptr<const std::string>;

template <class Number>
bool Parse(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // A number must use up the whole text: "12px" stops at the p and stays a text.
    return result.ec == std::errc{} && result.ptr == end;
}

Data ReadScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp gives quoted scalars the tag "!", so a 12 in quotes stays a text.
    const bool quoted = node.Tag() == "!";
    if (quoted) return text;
    if (text == "true" || text == "false") return text == "true";
    if (std::int64_t integer = 0; Parse(text, integer)) return integer;
    // from_chars also accepts "inf" and "nan", so a real number needs a digit.
    if (double real = 0; text.find_first_of("0123456789") != text.npos && Parse(text, real)) return real;
    return text;
}

Data Read(const YAML::Node& node, const File& file, int line, int depth) {
    Data data = node.IsScalar()     ? ReadScalar(node)
                : node.IsSequence() ? Data::List()
                : node.IsMap()      ? Data::Map()
                                    : Data{};
    // Set before the checks, since Fail reports this place.
    data.SetOrigin({file, line});
    if (depth > Data::MaxDepth) data.Fail("nested too deeply");
    // YAML would take the first word of "!IsOpen && Done" for a tag, and drop it.
    if (node.Tag().size() > 1) data.Fail("a text that starts with ! needs quotes");

    for (const auto& entry : node) {
        if (data.IsList()) {
            data.Items().push_back(Read(entry, file, entry.Mark().line + 1, depth + 1));
            continue;
        }
        const std::string& key = entry.first.Scalar();
        // The line is that of the key, even when the value starts further down.
        Data value = Read(entry.second, file, entry.first.Mark().line + 1, depth + 1);
        if (data.Find(key)) value.Fail(fmt::format("'{}' stands twice", key));
        data.Set(key, std::move(value));
    }
    return data;
}

} // namespace

Data ParseYaml(std::string_view text, std::string file) {
    const auto name = std::make_shared<const std::string>(std::move(file));
    try {
        return Read(YAML::Load(std::string{text}), name, 1, 0);
    } catch (const YAML::Exception& error) {
        throw DataError{fmt::format("{}:{}: {}", *name, error.mark.line + 1, error.msg)};
    }
}

} // namespace Vantel::Packer
