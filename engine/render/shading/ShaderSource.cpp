/*
 * Turns the text of a shader into its name, properties, switches and passes. A line that opens
 * with @ is a directive; any other is code of the current pass. Properties and switches belong to
 * the whole shader, while blend, depth and cull apply to the pass they stand in. Directives leave
 * empty lines in the code, so that it keeps the line numbers of the text. The first mistake throws
 * with the number of the current line, and no partial result gets out.
 */
#include "engine/render/shading/ShaderSource.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <fmt/format.h>

#include "engine/render/Material.h"

namespace Vantel {
namespace {

constexpr std::size_t MaxTextSize = 64 * 1024;
constexpr std::size_t MaxPasses = 8;
// Includes the tiling vectors that Declare adds: a texture takes two places, and the main texture
// has taken two before the first line is read.
constexpr std::size_t MaxProperties = 32;
constexpr std::size_t MaxSwitches = 4;

// Serves for one text, since Parse moves the gathered result out at the end.
class Parser {
public:
    ShaderSource Parse(std::string_view text) {
        if (text.size() > MaxTextSize) Fail("The shader is too long");
        // Reading a line writes to the last pass, so one must exist from the start; the text needs
        // @pass just for the second and later ones.
        _source.passes.emplace_back();
        // Declared ahead of the text, so it is the first property, and a text that declares it
        // again fails.
        Declare({std::string{Material::MainTextureName}, PropertyKind::Texture});
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line); ++_line) {
            if (line.starts_with('@')) {
                // Cuts off the @ and a trailing comment: "@cull none // both" gives "cull none ".
                // Without a comment the length is larger than the line, and substr stops at its
                // end.
                ReadDirective(line.substr(1, line.find("//") - 1));
            } else {
                _source.passes.back().code += line;
            }
            _source.passes.back().code += '\n';
        }
        // No @pass follows the last pass, so it is checked here. The line number now points just
        // past the end of the text.
        EndPass();
        if (_source.name.empty()) Fail("The shader has no @name");
        return std::move(_source);
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw ShaderError(_line, message); }

    void ReadDirective(const std::string& text) {
        // A new stream also drops the end-of-text state that the previous directive left behind.
        _words = std::istringstream(text);
        // Not to be used after BeginPass, as adding a pass may move the others.
        ShaderPass& pass = _source.passes.back();
        const std::string directive = Word();
        // clang-format off
        if (directive == "name") _source.name = Word();
        else if (directive == "blend") pass.blend = Choice<BlendMode>({"opaque", "alpha", "add"});
        else if (directive == "depth") pass.depth = Choice<DepthMode>({"write", "test", "off"});
        else if (directive == "cull") pass.cull = Choice<CullMode>({"back", "front", "none"});
        else if (directive == "float") ReadProperty(PropertyKind::Float, 1);
        else if (directive == "vector") ReadProperty(PropertyKind::Vector, 4);
        else if (directive == "color") ReadProperty(PropertyKind::Color, 4);
        else if (directive == "texture") ReadProperty(PropertyKind::Texture, 0);
        else if (directive == "switch") ReadSwitch();
        else if (directive == "pass") BeginPass();
        else Fail(fmt::format("Unknown directive [@{}]", directive));
        // clang-format on
        if (std::string rest; _words >> rest) Fail(fmt::format("Unexpected [{}]", rest));
    }

    std::string Word() {
        std::string word;
        if (!(_words >> word)) Fail("The directive is incomplete");
        return word;
    }

    /// `names` are in the order of the enumerators.
    template <class Enum>
    Enum Choice(std::initializer_list<std::string_view> names) {
        // The position in the list becomes the enumerator's value: "off" is third among the depths
        // and gives 2. Reordering the names or the enumerators alone would change what shaders
        // mean.
        const auto found = std::ranges::find(names, Word());
        if (found == names.end()) Fail(fmt::format("Expected one of [{}]", fmt::join(names, ", ")));
        return static_cast<Enum>(found - names.begin());
    }

    // Numbers that a kind does not take stay 0: "@float _Spread 6" starts as (6, 0, 0, 0).
    void ReadProperty(PropertyKind kind, int numbers) {
        ShaderProperty property{Word(), kind, Vec4(0)};
        // Takes an unsigned char because std::isalnum is undefined for negative values, which a
        // plain char may have.
        const auto isWordy = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        if (!property.name.starts_with('_') || !std::ranges::all_of(property.name, isWordy)) {
            Fail("A property's name is an underscore, then letters and digits");
        }
        for (int i = 0; i < numbers; ++i) {
            if (!(_words >> property.initial[i])) Fail(fmt::format("Expected {} number(s)", numbers));
        }
        Declare(property);
    }

    void ReadSwitch() {
        const std::string name = Word();
        const auto property = std::ranges::find(_source.properties, name, &ShaderProperty::name);
        if (property == _source.properties.end() || property->kind == PropertyKind::Texture) {
            Fail(fmt::format("[{}] is not a number, vector or colour declared above", name));
        }
        // An index stays right when later declarations make the list grow; a pointer might not.
        const auto place = static_cast<std::size_t>(property - _source.properties.begin());
        if (std::ranges::count(_source.switches, place) > 0) Fail(fmt::format("[{}] is already a switch", name));
        if (_source.switches.size() == MaxSwitches) Fail("Too many switches");
        _source.switches.push_back(place);
    }

    void Declare(const ShaderProperty& property) {
        if (std::ranges::count(_source.properties, property.name, &ShaderProperty::name) > 0) {
            Fail(fmt::format("[{}] is already declared", property.name));
        }
        if (_source.properties.size() == MaxProperties) Fail("Too many properties");
        _source.properties.push_back(property);
        if (property.kind != PropertyKind::Texture) return;
        // A texture brings its tiling vector along, with a scale of 1 and an offset of 0. The call
        // goes one level deep, because a vector returns above, and it passes the same checks for
        // duplicates and number.
        Declare({property.name + std::string{Material::TilingSuffix}, PropertyKind::Vector, {1, 1, 0, 0}});
    }

    void BeginPass() {
        // Checks the finished pass while it is still the last one.
        EndPass();
        if (_source.passes.size() == MaxPasses) Fail("Too many passes");
        _source.passes.push_back({.code = std::string(_line - 1, '\n')});
    }

    void EndPass() {
        ShaderPass& pass = _source.passes.back();
        // These are plain searches of the text, so shade( must be written without a space before
        // the bracket.
        if (pass.code.find("shade(") == std::string::npos) Fail("The pass defines no shade()");
        pass.usesLamps = pass.code.find("lampLight") != std::string::npos;
        pass.testsUv1 = pass.code.find("UV1_") != std::string::npos;
    }

    ShaderSource _source;
    std::istringstream _words;
    int _line = 1;
};

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    return Parser().Parse(text);
}

} // namespace Vantel
