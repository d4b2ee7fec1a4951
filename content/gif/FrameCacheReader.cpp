/*
 * Reads a frame cache file back into an `UncompressedGIF`. `ObjectGraph` first walks the whole
 * stream and files each object under its id, as views that cost no copy; `FrameCache::Read` then
 * follows the references from the root and copies the bytes out. The order matters because a
 * reference may stand before the object it names. The views point into the caller's bytes, which
 * must outlive the graph. Faults surface as exceptions, from `Expect` or from `ByteReader` when
 * the data ends early.
 */
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "content/gif/ByteReader.h"
#include "content/gif/FrameCache.h"
#include "content/gif/GifLimits.h"
#include "content/gif/Nrbf.h"

namespace Pelmar::Common {
using namespace Nrbf;

namespace {

// The four channel tables, `Width`, `Height` and `TextureBytes`.
constexpr std::size_t MemberCount = 7;
constexpr std::size_t ChannelCount = 4;
// One array for each frame and each channel, plus the list of frames and the root.
constexpr std::size_t MaxObjects = GifLimits::MaxFrames + ChannelCount + 2;

// A type of its own, so that a `Member` can tell a reference from a plain number.
enum class Id : std::int32_t {};
using ByteArray = std::span<const std::uint8_t>;
using ArrayList = std::vector<Id>;
using Member = std::variant<std::int32_t, Id>;
using Members = std::map<std::string_view, Member>;

// `fault` completes a sentence, so it is written without a capital or a full stop.
void Expect(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(std::string("Bad frame cache file: ") + fault + ".");
}

/// The objects of a stream by id, as views into its bytes. References are followed only once all have been read.
class ObjectGraph {
public:
    ObjectGraph(ByteArray bytes, std::string_view className) : _in(bytes), _className(className) {
        Expect(Code<Record>() == Record::SerializedStreamHeader, "it has no header");
        _root = ReadId();
        _in.Int32(); // The id of the remoting headers.
        Expect(_in.Int32() == MajorVersion && _in.Int32() == MinorVersion, "its version is unknown");

        // Only an end record leaves the loop. A stream without one runs into the end of the data,
        // and the reader throws.
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
            if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) {
                ReadClass(record);
            } else {
                // Also gets the record kinds that are not known here, which `ReadArray` rejects.
                ReadArray(record, true);
            }
        }
    }

    template <class T>
    const T& Get(Id id) const {
        const auto found = _objects.find(id);
        Expect(found != _objects.end(), "a reference leads nowhere");
        Expect(std::holds_alternative<T>(found->second), "a reference leads to the wrong kind of object");
        return std::get<T>(found->second);
    }

    // `T` is the kind that the caller expects: a number, or an `Id` to pass to `Get`. A member of
    // the other kind counts as missing.
    template <class T>
    T RootMember(std::string_view name) const {
        const Members& members = Get<Members>(_root);
        const auto found = members.find(name);
        Expect(found != members.end() && std::holds_alternative<T>(found->second), "a member is missing");
        return std::get<T>(found->second);
    }

private:
    using Object = std::variant<ByteArray, ArrayList, Members>;

    template <class T>
    T Code() {
        // The byte may match no enumerator, so whoever uses the code has to reject unknown values.
        return T{_in.Byte()};
    }

    Id ReadId() { return Id{_in.Int32()}; }

    std::size_t ReadLength() {
        const std::int32_t length = _in.Int32();
        Expect(length >= 0, "a length is negative");
        return length;
    }

    /// The length comes first, seven bits a byte.
    std::string_view ReadText() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Passes for shifts 0 to 28, so a length has at most five bytes. Those carry 35 bits,
            // which is why the sum is kept in 64.
            Expect(shift < 32, "a text is too long");
            const std::uint64_t part = _in.Byte();
            // The bytes 0x96 0x01 give 22 + (1 << 7) = 150; the high bit of the first says that
            // another follows.
            length |= (part & 0x7F) << shift;
            if (part < 0x80) break;
        }
        const ByteArray text = _in.Take(length);
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }

    /// A library record may stand before any other, and says nothing that matters here.
    Record NextRecord() {
        Record record = Code<Record>();
        for (; record == Record::BinaryLibrary; record = Code<Record>()) {
            ReadId();
            ReadText();
        }
        return record;
    }

    /// Reads what follows a type code. Returns the primitive type if values are stored bare, without a record.
    std::optional<PrimitiveType> ReadTypeDetail(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return Code<PrimitiveType>();
            // Read only to move past it. The array's own record names its element type again, and
            // that one is checked.
            case BinaryType::PrimitiveArray: Code<PrimitiveType>(); break;
            case BinaryType::SystemClass: ReadText(); break;
            default: Expect(type == BinaryType::Object, "it holds a foreign type");
        }
        return std::nullopt;
    }

    Id Add(Id id, Object object) {
        // Bounds the memory that a stream of many tiny objects could take.
        Expect(_objects.size() < MaxObjects, "it holds too many objects");
        Expect(_objects.emplace(id, std::move(object)).second, "an id is used twice");
        return id;
    }

    /// `mayNest` is false within an array of arrays, which bounds the recursion.
    Id ReadArray(Record record, bool mayNest) {
        Expect(record == Record::ArraySinglePrimitive || record == Record::BinaryArray ||
                   record == Record::ArraySingleObject,
               "it holds a foreign record");
        const Id id = ReadId();
        const auto [length, primitive] = ReadArrayShape(record);
        if (primitive) {
            Expect(primitive == PrimitiveType::Byte, "an array does not hold bytes");
            // `Take` checks the length against the bytes that are left, so no separate limit is
            // needed.
            return Add(id, _in.Take(length));
        }
        // The limit must come before the list is allocated, since its length is only a claim of
        // the file.
        Expect(mayNest && length <= GifLimits::MaxFrames, "an array of arrays is too deep or too long");
        ArrayList arrays(length);
        // An element is either a reference or an array of bytes stored in place, which is filed
        // under its own id. Any other record, a null one included, throws.
        for (Id& array : arrays) array = ReadArrayOrReference(NextRecord(), false);
        return Add(id, std::move(arrays));
    }

    std::pair<std::size_t, std::optional<PrimitiveType>> ReadArrayShape(Record record) {
        if (record == Record::ArraySingleObject) return {ReadLength(), std::nullopt};
        // Braces evaluate from left to right, so the length is read before the type, as the stream
        // has them. A call with parentheses would not promise that.
        if (record == Record::ArraySinglePrimitive) return {ReadLength(), Code<PrimitiveType>()};

        const auto kind = Code<ArrayType>();
        Expect(kind <= ArrayType::RectangularOffset && _in.Int32() == 1, "an array has not one dimension");
        const std::size_t length = ReadLength();
        // The kinds with an offset store a lower bound after the length. It has to be consumed
        // even though only 0 is accepted, or the type code would be read from the wrong place.
        if (kind >= ArrayType::SingleOffset) Expect(_in.Int32() == 0, "an array does not start at 0");
        return {length, ReadTypeDetail(Code<BinaryType>())};
    }

    Id ReadArrayOrReference(Record record, bool mayNest) {
        return record == Record::MemberReference ? ReadId() : ReadArray(record, mayNest);
    }

    Member ReadMember(std::optional<PrimitiveType> primitive) {
        if (!primitive) {
            const Record record = NextRecord();
            if (record != Record::MemberPrimitiveTyped) return ReadArrayOrReference(record, true);
            // The value brings its own type code here, as the class did not announce one.
            primitive = Code<PrimitiveType>();
        }
        Expect(primitive == PrimitiveType::Int32, "a number is not a 32-bit integer");
        return _in.Int32();
    }

    void ReadClass(Record record) {
        const Id id = ReadId();
        Expect(ReadText() == _className, "it holds another class");
        Expect(ReadLength() == MemberCount, "its class has other members");
        std::vector<std::string_view> names(MemberCount);
        // The names come first and the values later in the same order, so a position links the
        // two.
        for (std::string_view& name : names) name = ReadText();

        // Where the record leaves the types out, the reader is meant to know them.
        std::vector<std::optional<PrimitiveType>> primitives;
        if (record == Record::ClassWithMembersAndTypes) {
            // All the type codes stand together, before any of their details. `Take` steps over
            // the whole block first, so each `ReadTypeDetail` reads from the part behind it.
            for (const std::uint8_t type : _in.Take(MemberCount))
                primitives.push_back(ReadTypeDetail(BinaryType{type}));
        } else {
            for (const std::string_view name : names) {
                const bool isNumber = name == "Width" || name == "Height";
                primitives.push_back(isNumber ? std::optional(PrimitiveType::Int32) : std::nullopt);
            }
        }
        ReadId(); // The library.

        Members members;
        // A repeated name keeps its first value. As the count is fixed, some expected name is then
        // absent, and `RootMember` throws.
        for (std::size_t i = 0; i < MemberCount; ++i) members.emplace(names[i], ReadMember(primitives[i]));
        Add(id, std::move(members));
    }

    ByteReader _in;
    std::string_view _className;
    Id _root{};
    std::map<Id, Object> _objects;
};

} // namespace

UncompressedGIF FrameCache::Read(std::span<const std::uint8_t> bytes, std::string_view className) {
    const ObjectGraph graph(bytes, className);
    // Copies the values, since the graph holds only views.
    const auto channel = [&](std::string_view name) {
        const ByteArray values = graph.Get<ByteArray>(graph.RootMember<Id>(name));
        return std::vector(values.begin(), values.end());
    };

    UncompressedGIF gif;
    gif._a = channel("_a");
    gif._b = channel("_b");
    gif._g = channel("_g");
    gif._r = channel("_r");
    gif.Height = graph.RootMember<std::int32_t>("Height");
    gif.Width = graph.RootMember<std::int32_t>("Width");

    const ArrayList& frames = graph.Get<ArrayList>(graph.RootMember<Id>("TextureBytes"));
    // Checked before any frame is copied.
    Expect(GifLimits::Allow(gif.Width, gif.Height, frames.size()), "it has no pixels, or too many");
    // Many frames may refer to one array, so the size of the file does not bound their sum.
    std::uint64_t indices = 0;
    for (const Id id : frames) {
        const ByteArray frame = graph.Get<ByteArray>(id);
        indices += frame.size();
        // Tested within the loop, so that the copying stops at the first frame that passes the
        // limit.
        Expect(indices <= GifLimits::MaxPixels, "its frames are too large");
        gif.TextureBytes.emplace_back(frame.begin(), frame.end());
    }
    return gif;
}

} // namespace Pelmar::Common
