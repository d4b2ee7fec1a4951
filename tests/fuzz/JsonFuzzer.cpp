#include <cstdlib>

#include "core/json/JsonReader.h"
#include "engine/runtime/Bytes.h"

using namespace Pelmar::Common;

/// Any text is read or refused cleanly, and what was read can be written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonValue::ObjectRef document;
    try {
        document = JsonReader::Parse(JsonReader::RemoveComments(Vantel::AsText({data, size})));
    } catch (const JsonFormatError&) {
        return 0;
    }
    if (document && !JsonReader::Parse(JsonValue{document}.ToString())) std::abort();
    return 0;
}
