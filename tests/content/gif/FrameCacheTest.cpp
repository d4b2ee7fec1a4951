/*
 * Checks the frame cache format, a binary serialization stream of numbered records, byte for byte.
 * Small helpers build single records, which are joined into whole streams and then compared with
 * what the writer makes or fed to the reader. Objects carry ids and may be referred to before or
 * after they appear, so the ids in one stream have to agree with each other.
 */
#include <gmock/gmock.h>

#include "content/gif/FrameCache.h"
#include "engine/runtime/Bytes.h"

namespace {
using namespace Pelmar::Common;
using namespace Vantel;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Streams are spelled out here from the standard, without the writer's help.

std::string Int(int value) {
    // Lowest byte first; -1 becomes four bytes of 0xFF.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string Text(const std::string& text) {
    // The length fits in one byte up to 127 characters; a longer text would need a length of
    // several bytes.
    return char(text.size()) + text;
}

std::string Reference(int id) {
    return "\x09" + Int(id);
}

std::string ByteArray(int id, const std::string& bytes) {
    // The closing 2 before the content is the type code for bytes.
    return "\x0F" + Int(id) + Int(static_cast<int>(bytes.size())) + "\x02" + bytes;
}

std::string Jagged(int id, int length) {
    // An array of one dimension whose elements are byte arrays. Its elements are not included: as
    // many records as `length` says must follow.
    return "\x07" + Int(id) + "\x01" + Int(1) + Int(length) + "\x07\x02";
}

std::string Stream(const std::string& records) {
    // The header names object 1 as the root, so the class record has to carry id 1. The library
    // gets id 2, which leaves 3 and up for arrays.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0C" + Int(2) + Text("Halcyra") + records + "\x0B";
}

/// A class record with the members in another order than ours, and every channel the same array of one byte.
std::string Shuffled(const std::string& frames, int side = 2) {
    std::string names;
    for (const char* name : {"Width", "_r", "_g", "_b", "_a", "Height", "TextureBytes"}) names += Text(name);
    // Record 3 lists the member names without their types, unlike the record 5 that the writer
    // makes. The first channel holds array 3 inline and the other three refer back to it.
    return "\x03" + Int(1) + Text("Gif") + Int(7) + names + Int(2) + Int(side) + ByteArray(3, "\x05") + Reference(3) +
           Reference(3) + Reference(3) + Int(side) + frames;
}

UncompressedGIF Read(const std::string& stream) {
    return FrameCache::Read(AsBytes(stream), "Gif");
}

TEST(FrameCache, WritesTheStandardsRecordsAndReadsThemBack) {
    UncompressedGIF gif;
    gif.ColorTable = {{1, 2, 3, 4}};
    gif.Width = 2;
    gif.Height = 1;
    gif.TextureBytes = {{'a', 'b'}, {'c'}};
    // The writer stores the four channels, not ColorTable, so they have to be split first. After
    // reading, BuildColorTable joins them again.
    gif.BuildRGBATables();

    std::string names;
    for (const char* name : {"_a", "_b", "_g", "_r", "Height", "TextureBytes", "Width"}) names += Text(name);
    // One kind for each member in the order of the names, then the details: byte for the four
    // channels, Int32 for Height and Width, and a class name for TextureBytes.
    const std::string types = "\7\7\7\7\0\3\0"s + "\2\2\2\2\x08" + Text("System.Byte[][]") + "\x08";
    // The colour {1, 2, 3, 4} appears as 4, 3, 2, 1 in arrays 3 to 6, since the members are sorted
    // and _a comes first.
    const std::string expected = Stream(
        "\x05" + Int(1) + Text("Gif") + Int(7) + names + types + Int(2) + Reference(3) + Reference(4) + Reference(5) +
        Reference(6) + Int(1) + Reference(7) + Int(2) + ByteArray(3, "\4") + ByteArray(4, "\3") + ByteArray(5, "\2") +
        ByteArray(6, "\1") + Jagged(7, 2) + Reference(8) + Reference(9) + ByteArray(8, "ab") + ByteArray(9, "c"));
    EXPECT_EQ(AsText(FrameCache::Write(gif, "Gif")), expected);

    UncompressedGIF read = Read(expected);
    read.BuildColorTable();
    EXPECT_EQ(read.ColorTable, gif.ColorTable);
    EXPECT_EQ(read.TextureBytes, gif.TextureBytes);
    EXPECT_EQ(std::pair(read.Width, read.Height), std::pair(2, 1));

    EXPECT_ANY_THROW(FrameCache::Read(AsBytes(expected), "OtherCopy"));
    // A stream cut at any point must be refused, even if just the end record is lost.
    for (std::size_t size = 0; size < expected.size(); ++size) EXPECT_ANY_THROW(Read(expected.substr(0, size))) << size;
}

TEST(FrameCache, ReadsMembersInAnyOrderAndArraysInlineOrShared) {
    // The first frame is inline and the second refers to it, so both hold "ab".
    UncompressedGIF gif = Read(Stream(Shuffled(Jagged(4, 2) + ByteArray(5, "ab") + Reference(5))));
    gif.BuildColorTable();
    EXPECT_THAT(gif.ColorTable, ElementsAre(Color32{5, 5, 5, 5}));
    EXPECT_THAT(gif.TextureBytes, ElementsAre(ToBytes("ab"), ToBytes("ab")));
}

TEST(FrameCache, RefusesEveryOtherShape) {
    std::string sameFrameOften;
    // 8000 references to one frame of 9000 bytes would unfold to 72,000,000 bytes from a stream of
    // about 50,000. The limit must therefore count the frames as copied.
    for (int i = 0; i < 8000; ++i) sameFrameOften += Reference(5);

    // Ids 1 to 3 are taken by the class, the library and the channel, so a second object 3 is a
    // duplicate. A side of 65536 gives 2^32 pixels, which wraps to 0 in 32 bits, and two sides of
    // -1 multiply to a harmless looking 1; both must be caught all the same.
    const std::pair<std::string, const char*> cases[] = {
        {Shuffled(Reference(99)), "leads nowhere"},
        {Shuffled(Jagged(4, 1) + Reference(4)), "wrong kind"},
        {Shuffled(Jagged(4, 1) + Jagged(5, 1) + Reference(3)), "too deep"},
        {Shuffled(Jagged(4, -1)), "negative"},
        {Shuffled(Jagged(4, 1 << 30)), "too long"},
        {Shuffled(Jagged(4, 1) + "\x0F" + Int(5) + Int(1 << 30) + "\x02"), "ends too early"},
        {Shuffled(Jagged(3, 1) + Reference(3)), "used twice"},
        {Shuffled("\x06" + Int(4) + Text("a string")), "foreign record"},
        {Shuffled(Jagged(4, 1) + Reference(3), 65536), "too many"},
        {Shuffled(Jagged(4, 1) + Reference(3), -1), "no pixels"},
        {Shuffled(Jagged(4, 8000) + sameFrameOften) + ByteArray(5, std::string(9000, 'x')), "too large"},
    };
    for (const auto& testCase : cases) {
        EXPECT_THAT([&] { Read(Stream(testCase.first)); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(testCase.second)));
    }
}

} // namespace
