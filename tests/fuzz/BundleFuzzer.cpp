#include "engine/assets/BundleFile.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace {

/// A zip's checksums stop nearly every mutation at the door. So an input that is no zip stands for one asset, as its
/// type, its fields and its payload with a line break between them, and is packed into a sound bundle here.
Bytes AsBundleFile(std::string_view input) {
    if (input.starts_with("PK")) return ToBytes(input);

    const auto nextLine = [&] {
        const std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(line.size() + 1, input.size()));
        return line;
    };
    AssetContent content{std::string{nextLine()}, Data::FromJson(nextLine()), ToBytes(input)};
    return BundleFile::Write("fuzz", {{"Assets/Fuzz", std::move(content)}});
}

} // namespace

/// Any file is refused with a `DataError`, or is a bundle each of whose assets loads or comes back empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    const Engine engine;
    Shared<Bundle> bundle;
    try {
        bundle = BundleFile::Open(AsBundleFile(AsText({data, size})));
    } catch (const DataError&) {
        return 0;
    }
    bundle->LoadAll<Asset>();
    bundle->Close();
    return 0;
}
