/*
 * Reads and writes a bundle as a zip through libzip. `Open` and `OpenFile` both make an `Archive`
 * for `BundleOf`, which reads the manifest, tests the entries if asked to, and builds one loader
 * for each asset. The loaders share the archive, so it stays open while one of them lives. An
 * asset's place in the manifest is the only link to its entries, and `Write` numbers them in that
 * same order.
 */
#include "engine/assets/BundleFile.h"

#include <cstdio>
#include <filesystem>

#include <fmt/core.h>
#include <zip.h>

namespace Vantel::BundleFile {
namespace {

constexpr int Format = 1;
constexpr const char* Manifest = "manifest.json";
constexpr std::size_t MaxAssets = 20'000;
// Limits on what one entry may unpack to: 8 << 20 is 8 MiB for JSON, 128 << 20 is 128 MiB for a
// payload.
constexpr std::size_t MaxJsonSize = 8 << 20;
constexpr std::size_t MaxPayloadSize = 128 << 20;

// Makes a deleter type of a C function, so that the pointers below free themselves on each way
// out, exceptions included. For an archive that is `zip_discard`, which drops changes and writes
// nothing.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};
using Zip = std::unique_ptr<zip_t, FreeWith<zip_discard>>;
using ZipSource = std::unique_ptr<zip_source_t, FreeWith<zip_source_free>>;
using ZipFile = std::unique_ptr<zip_file_t, FreeWith<zip_fclose>>;

std::string FieldsName(std::size_t index) {
    return fmt::format("{}.json", index);
}
std::string PayloadName(std::size_t index) {
    return fmt::format("{}.bin", index);
}

/// The archive takes a reference of its own, so the source stays the caller's.
Zip OpenZip(const ZipSource& source, int flags) {
    // A source that could not be made is null and ends in the same error as a file that is no zip.
    Zip zip{source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr};
    if (!zip) throw DataError{"not a zip file"};
    // An archive that opens takes over the reference it was given, so one more is counted for the
    // `ZipSource` to free. A failed open takes nothing over, which is why this comes after the
    // test.
    zip_source_keep(source.get());
    return zip;
}

ZipSource SourceOf(const std::string& path) {
    std::error_code ignored;
    // `fopen` may accept a directory for reading, so only a regular file gets that far. The "e"
    // closes the handle in a program started from this one.
    std::FILE* file = std::filesystem::is_regular_file(path, ignored) ? std::fopen(path.c_str(), "rbe") : nullptr;
    if (!file) throw DataError{fmt::format("'{}' cannot be opened", path)};
    ZipSource source{zip_source_filep_create(file, 0, -1, nullptr)};
    // The source closes the file when it is freed; only without a source is that still to be done
    // here. The null source is then refused by `OpenZip`.
    if (!source) std::fclose(file);
    return source;
}

class Archive {
public:
    explicit Archive(Bytes file)
        : _file(std::move(file)),
          _zip(OpenZip(ZipSource{zip_source_buffer_create(_file.data(), _file.size(), 0, nullptr)}, Flags)) {}

    explicit Archive(const std::string& path) : _zip(OpenZip(SourceOf(path), Flags)) {}

    bool Has(const std::string& name) const { return zip_name_locate(_zip.get(), name.c_str(), 0) >= 0; }

    /// Reads to the end, which tests the checksum, and grows with what arrives and not with the size that is claimed.
    Bytes Read(const std::string& name, std::size_t limit) const {
        Bytes content;
        Stream(name, limit, [&](ByteView part) { content.insert(content.end(), part.begin(), part.end()); });
        return content;
    }

    Data ReadJson(const std::string& name) const { return Data::FromJson(AsText(Read(name, MaxJsonSize))); }

    /// Reads the entry to its end without keeping it, and answers how many bytes it held.
    std::size_t Check(const std::string& name, std::size_t limit) const {
        std::size_t size = 0;
        Stream(name, limit, [&](ByteView part) { size += part.size(); });
        return size;
    }

    /// What the entries claim to hold, which is trusted only to show progress.
    std::uint64_t ClaimedSize() const {
        std::uint64_t total = 0;
        const zip_int64_t count = zip_get_num_entries(_zip.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t status{};
            if (zip_stat_index(_zip.get(), i, 0, &status) == 0 && (status.valid & ZIP_STAT_SIZE)) total += status.size;
        }
        return total;
    }

private:
    // Nothing is written back, and libzip compares the zip's directory with its entries as it
    // opens.
    static constexpr int Flags = ZIP_RDONLY | ZIP_CHECKCONS;

    template <class Take>
    void Stream(const std::string& name, std::size_t limit, const Take& take) const {
        constexpr std::size_t Step = 64 << 10;
        const ZipFile entry{zip_fopen(_zip.get(), name.c_str(), 0)};
        if (!entry) throw DataError{fmt::format("'{}' is missing", name)};

        Bytes part(Step);
        std::size_t size = 0;
        // `count` starts at 1 only to enter the loop; a read of 0 is the end. The limit is tested
        // before each read, so a part may pass it but the next turn throws. With a limit of 8 MiB
        // and full parts of 64 KiB, an entry of just that size ends on read 129, which gives 0; a
        // longer one has part 129 taken and is then refused.
        for (zip_int64_t count = 1; count > 0; size += static_cast<std::size_t>(count)) {
            if (size > limit) throw DataError{fmt::format("'{}' is too large", name)};
            count = zip_fread(entry.get(), part.data(), Step);
            if (count < 0) throw DataError{fmt::format("'{}' is damaged", name)};
            take(ByteView{part.data(), static_cast<std::size_t>(count)});
        }
    }

    // Declared before `_zip`, which reads from this buffer: it is filled before the archive opens
    // and freed after the archive is gone. It stays empty for an archive opened by path.
    Bytes _file;
    Zip _zip;
};

/// Reads every entry once, so that damage in transit or on the disk shows now and not when an asset is first used.
void CheckWhole(const Archive& archive, const std::vector<Data>& assets, const Files::Progress& onProgress) {
    // At least 1, so that the share never divides by zero. The claim includes the manifest, which
    // `done` leaves out, so the loop alone may stop short of 1. A claim that is too low is capped:
    // 300 bytes read of 200 claimed show as 1.
    const double claimed = std::max<double>(static_cast<double>(archive.ClaimedSize()), 1);
    double done = 0;
    for (std::size_t index = 0; index < assets.size(); ++index) {
        try {
            const Bytes fields = archive.Read(FieldsName(index), MaxJsonSize);
            // Parsed only to see whether it throws; the loader parses the fields again when the
            // asset is used.
            static_cast<void>(Data::FromJson(AsText(fields)));
            done += static_cast<double>(fields.size());
            const std::string payload = PayloadName(index);
            if (archive.Has(payload)) done += static_cast<double>(archive.Check(payload, MaxPayloadSize));
        } catch (const std::runtime_error& error) {
            throw DataError{
                fmt::format("the asset [{}] cannot be read: {}", assets[index].At("path").AsText(), error.what())};
        }
        if (onProgress) onProgress(static_cast<float>(std::min(done / claimed, 1.0)));
    }
    if (onProgress) onProgress(1);
}

Shared<Bundle> BundleOf(const std::shared_ptr<const Archive>& archive, Reading reading,
                        const Files::Progress& onProgress) {
    const Data manifest = archive->ReadJson(Manifest);
    if (manifest.At("format").AsInteger() != Format) throw DataError{"the bundle is of an unknown format"};
    // Tested before an entry is read or a loader made, so a huge list costs no more than parsing
    // the manifest.
    if (manifest.At("assets").Items().size() > MaxAssets) throw DataError{"the bundle has too many assets"};
    if (reading == Reading::Whole) CheckWhole(*archive, manifest.At("assets").Items(), onProgress);

    std::vector<Bundle::Entry> entries;
    for (const Data& asset : manifest.At("assets").Items()) {
        const std::string& type = asset.At("type").AsText();
        // `entries.size()` is taken before the new entry goes in, so it is the asset's place in
        // the manifest: the third gets 2 and reads "2.json" and "2.bin". The captured `archive`
        // keeps the file open. A missing "2.bin" means an empty payload, as `Write` adds none for
        // it.
        entries.push_back({asset.At("path").AsText(), type, [archive, type, index = entries.size()] {
                               const std::string payload = PayloadName(index);
                               return AssetContent{
                                   type, archive->ReadJson(FieldsName(index)),
                                   archive->Has(payload) ? archive->Read(payload, MaxPayloadSize) : Bytes{}};
                           }});
    }
    return MakeShared<Bundle>(manifest.At("name").AsText(), std::move(entries));
}

} // namespace

Shared<Bundle> Open(Bytes file, Reading reading, const Files::Progress& onProgress) {
    return BundleOf(std::make_shared<const Archive>(std::move(file)), reading, onProgress);
}

Shared<Bundle> OpenFile(const std::string& path, Reading reading, const Files::Progress& onProgress) {
    return BundleOf(std::make_shared<const Archive>(path), reading, onProgress);
}

Bytes Write(std::string_view name, const std::vector<PackedAsset>& assets) {
    // The archive only points at what is added, until it is closed.
    std::vector<std::string> texts;
    // Room for each asset's fields and the manifest. If the vector grew it would move its strings,
    // and a short string keeps its characters inside itself, so the archive would point at freed
    // memory.
    texts.reserve(assets.size() + 1);

    const ZipSource target{zip_source_buffer_create(nullptr, 0, 0, nullptr)};
    // Truncating starts a new archive, where the empty buffer would otherwise be refused as no
    // zip. `target` keeps its own reference, so the bytes can be read after the archive has
    // closed.
    Zip zip = OpenZip(target, ZIP_TRUNCATE);
    const auto add = [&](const std::string& entryName, ByteView content) {
        constexpr time_t FixedDate = 946'684'800; // The same assets give the same file.
        const auto index = zip_file_add(zip.get(), entryName.c_str(),
                                        zip_source_buffer(zip.get(), content.data(), content.size(), 0), 0);
        if (index < 0) throw std::runtime_error{zip_strerror(zip.get())};
        zip_file_set_mtime(zip.get(), index, FixedDate, 0);
        // Level 1 is the fastest that deflate has, at the price of a larger file.
        zip_set_file_compression(zip.get(), index, ZIP_CM_DEFLATE, 1);
    };

    Data manifest;
    manifest.Set("format", Format);
    manifest.Set("name", std::string{name});
    Data listed = Data::List();
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const auto& [path, content] = assets[i];
        Data& entry = listed.Items().emplace_back();
        entry.Set("path", path);
        entry.Set("type", content.type);
        add(FieldsName(i), AsBytes(texts.emplace_back(content.fields.ToJson())));
        if (!content.payload.empty()) add(PayloadName(i), content.payload);
    }
    manifest.Set("assets", std::move(listed));
    add(Manifest, AsBytes(texts.emplace_back(manifest.ToJson())));
    // This is where the content is compressed and written to `target`, so `texts` and the payloads
    // must live until here. Success frees the archive, and the pointer must let go of it; after a
    // failure the pointer still owns it and discards it.
    if (zip_close(zip.get()) != 0) throw std::runtime_error{zip_strerror(zip.get())};
    static_cast<void>(zip.release());

    zip_stat_t status{};
    zip_source_stat(target.get(), &status);
    Bytes file(status.size);
    zip_source_open(target.get());
    zip_source_read(target.get(), file.data(), file.size());
    zip_source_close(target.get());
    return file;
}

} // namespace Vantel::BundleFile
