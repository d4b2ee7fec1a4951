/*
 * Turns one animated SVG into a series of still ones. The text is cut once into pieces, each a
 * stretch of plain text followed by a moving value, and what remains is the tail. Every frame is
 * then put together from the same pieces, with the values taken at that frame's share of the loop.
 */
#include "tools/packer/Flipbook.h"

#include <regex>

#include <fmt/core.h>

#include "engine/math/Math.h"
#include "engine/reflect/Data.h"
#include "engine/runtime/Strings.h"

namespace Vantel::Packer {
namespace {

/// A moving value, and the text that leads up to it.
struct Piece {
    std::string before;
    float from, to, phase;
    bool swings;

    // The phase wraps round: share 0.75 with phase 0.5 gives t = 0.25. A run is then a quarter of
    // the way; a swing is halfway, as (1 - cos(pi / 2)) / 2 = 0.5, and reaches `to` at t = 0.5.
    float At(float share) const {
        const float t = Repeat(share + phase, 1);
        return Lerp(from, to, swings ? (1 - std::cos(2 * Pi * t)) / 2 : t);
    }
};

/// Takes them off the front of `text`.
std::vector<Piece> TakePieces(std::string& text, const std::filesystem::path& file) {
    // The groups are the start, the kind of movement, the end and the optional phase. ".5" and
    // "-2" are read, "5." is not, and a phase takes no sign.
    const std::regex value{R"(^\{(-?\d*\.?\d+)(\.\.|~)(-?\d*\.?\d+)(?:@(\d*\.?\d+))?\})"};
    std::vector<Piece> pieces;
    // Every opening brace counts, so a flipbook cannot hold a style sheet with rules in braces. A
    // brace that is not closed yields the rest of the text or nothing, and fails as well.
    for (std::size_t brace; (brace = text.find('{')) != text.npos;) {
        const std::string word = text.substr(brace, text.find('}', brace) - brace + 1);
        std::smatch match;
        if (!std::regex_match(word, match, value)) {
            throw DataError{fmt::format("{}: '{}' is no moving value", file.string(), word)};
        }
        const float phase = match[4].matched ? std::stof(match[4]) : 0;
        pieces.push_back({text.substr(0, brace), std::stof(match[1]), std::stof(match[3]), phase, match[2] == "~"});
        // What was read is cut away, so the next search starts behind it and the caller is left
        // with the tail.
        text.erase(0, brace + word.size());
    }
    return pieces;
}

} // namespace

std::vector<std::string> FlipbookFrames(const std::filesystem::path& file, std::string_view source) {
    if (file.extension() != ".svg" || !Strings::Contains(source, "data-frames")) return {};
    std::string text{source};
    std::smatch setting;
    if (!std::regex_search(text, setting, std::regex{R"re(\sdata-frames="([1-9]\d{0,2})")re"})) {
        throw DataError{fmt::format("{}: data-frames must be from 1 to 999", file.string())};
    }
    // Read before the erase below, because the match refers to positions inside `text`.
    std::vector<std::string> frames(std::stoul(setting[1]));
    // The setting has to go: Project::Add passes each frame through this function again, and a
    // frame that kept it would be expanded without end.
    text.erase(setting.position(), setting.length());

    const std::vector<Piece> pieces = TakePieces(text, file);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Divided by the number of frames, so the last one stops a step short of the first and the
        // loop does not stutter. Four frames of {0..360} give 0, 90, 180 and 270.
        const float share = static_cast<float>(i) / static_cast<float>(frames.size());
        for (const Piece& piece : pieces) frames[i] += fmt::format("{}{:.3f}", piece.before, piece.At(share));
        frames[i] += text;
    }
    return frames;
}

} // namespace Vantel::Packer
