#pragma once

#include <cstdint>

/// The codes of [MS-NRBF] that a frame cache file can hold, under the standard's names.
namespace Pelmar::Common::Nrbf {

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembers = 3,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
};

enum class BinaryType : std::uint8_t { Primitive = 0, Object = 2, SystemClass = 3, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { Byte = 2, Int32 = 8 };

enum class ArrayType : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;

} // namespace Pelmar::Common::Nrbf
