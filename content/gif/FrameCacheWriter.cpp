/*
 * Serialises an uncompressed GIF as a .NET binary stream of [MS-NRBF] records. Write puts down the
 * stream header, the library and the class description, then the member values, then the arrays
 * that those values point to by id. Everything gathers in the buffer of one RecordWriter, which
 * Finish closes and hands over. The member values carry no names, so their order must match the
 * list in PutClassDescription.
 */
#include <array>

#include "content/gif/FrameCache.h"
#include "content/gif/Nrbf.h"

namespace Pelmar::Common {
using namespace Nrbf;

namespace {

constexpr std::string_view LibraryName = "Halcyra";
constexpr std::int32_t NoHeaders = -1;

// Each object in the stream has its own id. FirstFrame must stay last, because frame i takes the
// id FirstFrame + i: frames 0, 1 and 2 get 8, 9 and 10.
enum Id : std::int32_t { Root = 1, Library, Alpha, Blue, Green, Red, Frames, FirstFrame };

// The argument's type picks the encoding: a one-byte enum becomes one byte, while an Id converts
// to a four-byte integer.
class RecordWriter {
public:
    template <class... Values>
    void Put(const Values&... values) {
        (PutOne(values), ...);
    }

    void PutByteArray(std::int32_t id, const std::vector<std::uint8_t>& array) {
        Put(Record::ArraySinglePrimitive, id, static_cast<std::int32_t>(array.size()), PrimitiveType::Byte);
        _bytes.insert(_bytes.end(), array.begin(), array.end());
    }

    std::vector<std::uint8_t> Finish() {
        Put(Record::MessageEnd);
        // Moves the buffer out, so nothing more should be put into this writer.
        return std::move(_bytes);
    }

private:
    template <class Code>
        requires(sizeof(Code) == 1)
    void PutOne(Code code) {
        _bytes.push_back(static_cast<std::uint8_t>(code));
    }

    void PutOne(std::int32_t value) {
        // Low byte first: 258 is written as 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    /// The length comes first, seven bits a byte.
    void PutOne(std::string_view text) {
        std::size_t length = text.size();
        // The high bit says that another length byte follows. A length of 300 gives AC, then 02.
        for (; length >= 0x80; length >>= 7) _bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        _bytes.push_back(static_cast<std::uint8_t>(length));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }

    std::vector<std::uint8_t> _bytes;
};

void PutClassDescription(RecordWriter& out, std::string_view className) {
    using enum BinaryType;
    using enum PrimitiveType;
    constexpr std::array<std::string_view, 7> Members = {"_a", "_b", "_g", "_r", "Height", "TextureBytes", "Width"};

    out.Put(Record::ClassWithMembersAndTypes, Root, className, static_cast<std::int32_t>(Members.size()));
    for (const std::string_view member : Members) out.Put(member);
    out.Put(PrimitiveArray, PrimitiveArray, PrimitiveArray, PrimitiveArray, Primitive, SystemClass, Primitive);
    out.Put(Byte, Byte, Byte, Byte, Int32, std::string_view("System.Byte[][]"), Int32);
    out.Put(Library);
}

} // namespace

std::vector<std::uint8_t> FrameCache::Write(const UncompressedGIF& gif, std::string_view className) {
    RecordWriter out;
    out.Put(Record::SerializedStreamHeader, Root, NoHeaders, MajorVersion, MinorVersion);
    out.Put(Record::BinaryLibrary, Library, LibraryName);
    PutClassDescription(out, className);

    // Same order as Members: four references, then Height in place, a reference for TextureBytes,
    // and Width in place.
    for (const Id channel : {Alpha, Blue, Green, Red}) out.Put(Record::MemberReference, channel);
    out.Put(gif.Height, Record::MemberReference, Frames, gif.Width);

    out.PutByteArray(Alpha, gif._a);
    out.PutByteArray(Blue, gif._b);
    out.PutByteArray(Green, gif._g);
    out.PutByteArray(Red, gif._r);

    constexpr std::int32_t Rank = 1;
    const auto count = static_cast<std::int32_t>(gif.TextureBytes.size());
    out.Put(Record::BinaryArray, Frames, ArrayType::Jagged, Rank, count, BinaryType::PrimitiveArray,
            PrimitiveType::Byte);
    // All references come before the first frame's array, since they are the elements of the
    // jagged array just opened.
    for (std::int32_t i = 0; i < count; ++i) out.Put(Record::MemberReference, FirstFrame + i);
    for (std::int32_t i = 0; i < count; ++i) out.PutByteArray(FirstFrame + i, gif.TextureBytes[i]);
    return out.Finish();
}

} // namespace Pelmar::Common
