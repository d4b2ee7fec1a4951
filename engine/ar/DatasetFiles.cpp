/*
 * Turns an XML list of targets and a DAT file of pictures into image targets, and packs pictures
 * into the DAT form. Reading scans the XML first, then walks the DAT once through a view that
 * shrinks as parts are taken, so the n-th tag gets the n-th picture. Faults found here are thrown
 * as `std::runtime_error`.
 */
#include "engine/ar/DatasetFiles.h"

#include <charconv>

#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"

namespace Vantel::DatasetFiles {
namespace {

constexpr std::string_view Signature = "VTGT0001";
constexpr std::size_t LengthBytes = 4;
constexpr std::size_t MaxTargets = 100;

std::filesystem::path DatBeside(std::filesystem::path xmlFile) {
    return xmlFile.replace_extension(".dat");
}

/// The text of each `target` tag, outside comments.
std::vector<std::string_view> TargetTags(std::string_view xml) {
    std::vector<std::string_view> tags;
    for (std::size_t start = xml.find('<'); start != xml.npos; start = xml.find('<', start)) {
        // A comment is skipped whole, up to its `-->`, so a target inside one is not listed.
        const std::size_t end = xml.find(xml.substr(start).starts_with("<!--") ? "-->" : ">", start);
        if (end == xml.npos) throw std::runtime_error("a tag is not closed");
        const std::string_view tag = xml.substr(start, end - start);
        // The whole first word must match: `<targets>` gives `<targets` and is passed over.
        if (tag.substr(0, tag.find_first_of(" \t\r\n")) == "<target") tags.push_back(tag);
        start = end;
    }
    return tags;
}

std::string_view Attribute(std::string_view tag, const std::string& name) {
    const std::string opening = name + "=\"";
    const std::size_t start = tag.find(opening);
    const std::string_view rest = start == tag.npos ? "" : tag.substr(start + opening.size());
    const std::size_t end = rest.find('"');
    // A missing attribute leaves `rest` empty and an unclosed one has no second quote, so both
    // give `npos`; an empty value gives 0.
    if (end == 0 || end == rest.npos) throw std::runtime_error("a target has no " + name);
    return rest.substr(0, end);
}

float Measure(std::string_view tag, const std::string& name) {
    const std::string_view text = Attribute(tag, name);
    float metres = 0;
    std::from_chars(text.data(), text.data() + text.size(), metres);
    // Text that is no number leaves `metres` at 0, which is refused here, as are `inf` and `nan`.
    if (!std::isfinite(metres) || metres <= 0) throw std::runtime_error("a target has a bad " + name);
    return metres;
}

ByteView Take(ByteView& rest, std::size_t count) {
    // Checked before the view is cut, since the count may come from the file itself.
    if (count > rest.size()) throw std::runtime_error("the pictures end early");
    const ByteView taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

Pixmap TakePicture(ByteView& rest) {
    const ByteView digits = Take(rest, LengthBytes);
    std::size_t length = 0;
    // Low byte first: 2C 01 00 00 gives 44 + 256 = 300. The bytes are widened before the shift.
    for (std::size_t i = 0; i < LengthBytes; ++i) length |= std::size_t{digits[i]} << (8 * i);
    return DecodeImage(Take(rest, length));
}

} // namespace

bool Exist(const std::filesystem::path& xmlFile) {
    std::error_code ignored;
    return is_regular_file(xmlFile, ignored) && is_regular_file(DatBeside(xmlFile), ignored);
}

std::vector<ImageTarget> Read(const std::filesystem::path& xmlFile) {
    // The tags are views into these bytes, which must outlive them.
    const Bytes xml = Files::Read(xmlFile);
    const std::vector<std::string_view> tags = TargetTags(AsText(xml));
    if (tags.empty() || tags.size() > MaxTargets) throw std::runtime_error("there are no targets, or too many");

    const Bytes dat = Files::Read(DatBeside(xmlFile));
    ByteView rest = dat;
    if (AsText(Take(rest, Signature.size())) != Signature) throw std::runtime_error("the DAT file is of another kind");

    std::vector<ImageTarget> targets;
    for (const std::string_view tag : tags) {
        const Vec2 size{Measure(tag, "width"), Measure(tag, "height")};
        // Takes exactly one picture per tag; skipping a tag here would shift the pictures of all
        // later ones.
        targets.push_back({std::string{Attribute(tag, "name")}, size, Likeness{TakePicture(rest)}});
    }
    return targets;
}

Bytes PackPictures(const std::vector<Bytes>& pictures) {
    Bytes dat = ToBytes(Signature);
    for (const Bytes& picture : pictures) {
        // The reverse of `TakePicture`: a size of 300 is written as 2C 01 00 00.
        for (std::size_t i = 0; i < LengthBytes; ++i)
            dat.push_back(static_cast<std::uint8_t>(picture.size() >> (8 * i)));
        dat.insert(dat.end(), picture.begin(), picture.end());
    }
    return dat;
}

} // namespace Vantel::DatasetFiles
