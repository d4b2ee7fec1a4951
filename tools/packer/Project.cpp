/*
 * Gathers the files of modules into containers, cooks them in parallel and checks that the results
 * load. Adding only sorts things: constants and templates are noted, and the rest waits as items.
 * Cook must therefore come after all modules are added, since only then can every constant and
 * template be found. Failures are collected across the threads and thrown together at the end.
 */
#include "tools/packer/Project.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/Bundles.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Strings.h"
#include "tools/packer/Expand.h"
#include "tools/packer/Flipbook.h"
#include "tools/packer/Yaml.h"

namespace Vantel::Packer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BundleRoot = "Assets/";

/// Collects failures, so that one run tells of them all.
class Failures {
public:
    template <class Function>
    void Try(const std::string& file, Function function) {
        // Must catch everything derived from std::exception here, as an exception that leaves a
        // worker thread ends the program.
        try {
            function();
        } catch (const std::exception& error) {
            const std::scoped_lock lock{_mutex};
            const bool hasPlace = Strings::Contains(error.what(), ".yaml:");
            // A message that already names a place in a YAML file is kept as it is. The same
            // mistake in a shared template is reached from several items, and the set then lists
            // it once, in an order that does not depend on the threads.
            _lines.insert(hasPlace ? error.what() : fmt::format("{}: {}", file, error.what()));
        }
    }

    void ThrowIfAny() const {
        // Reads without the lock, so it is to be called once the workers have ended.
        if (!_lines.empty()) throw DataError{fmt::to_string(fmt::join(_lines, "\n"))};
    }

private:
    std::mutex _mutex;
    std::set<std::string> _lines;
};

// Directory iterators promise no order. Sorting makes the items, and with them the containers,
// come out the same on each run.
std::set<fs::path> Sorted(auto entries) {
    return {fs::begin(entries), fs::end(entries)};
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when it does not know, hence at least one thread. The
    // vector is declared after the counter, so its threads are joined before the counter goes
    // away.
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread{[&] {
            // The increment is atomic and gives the old value, so each index goes to exactly one
            // thread. Slow items hold up just the thread that has them.
            for (std::size_t index; (index = next++) < count;) work(index);
        }};
    }
}

} // namespace

// Both folders are optional. Each entry of `bundles` becomes a container of its own, and its paths
// start with "Assets/" while those of the package do not.
void Project::AddModule(const fs::path& folder) {
    AddFolder(Package, {}, folder / "package");
    if (!fs::exists(folder / "bundles")) return;
    for (const fs::path& bundle : Sorted(fs::directory_iterator{folder / "bundles"})) {
        AddFolder(bundle.filename(), std::string{BundleRoot}, bundle);
    }
}

void Project::AddFolder(const std::string& container, const std::string& prefix, const fs::path& folder) {
    if (!fs::exists(folder)) return;
    for (const fs::path& file : Sorted(fs::recursive_directory_iterator{folder})) {
        // bundles/art/ui/Icon.svg becomes "Assets/ui/Icon.svg" in the container "art".
        if (fs::is_regular_file(file))
            Add(container, prefix + file.lexically_relative(folder).string(), file, Files::Read(file));
    }
}

void Project::Add(const std::string& container, std::string path, fs::path file, Bytes bytes) {
    for (const Item& other : _items) {
        // The same path in two containers is no conflict.
        if (other.container != container || other.path != path) continue;
        throw DataError{fmt::format("{}: its path is taken by {}", file.string(), other.source.file.string())};
    }

    // A flipbook is replaced by its frames: three frames of "Assets/Spin.svg" become
    // "Assets/Spin/0.svg" to "Assets/Spin/2.svg". Each goes through Add again, so it is checked
    // for a taken path like any other file.
    if (const std::vector<std::string> frames = FlipbookFrames(file, AsText(bytes)); !frames.empty()) {
        const fs::path folder = fs::path{path}.replace_extension();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            Add(container, folder / fmt::format("{}.svg", i), file, ToBytes(frames[i]));
        }
        return;
    }

    // The kind starts as the extension in lower case; for YAML the document's type takes its place
    // below. Either form is what FindCooker looks up.
    Item item{container, std::move(path), Strings::Lower(file.extension().string()), {file, std::move(bytes)}};
    Data& document = item.source.document;
    if (item.kind == ".yaml") {
        document = ParseYaml(AsText(item.source.bytes), file);
        item.kind = document.At("type").AsText();
        document.Take("type");
    }

    // Constants are shared by the whole project and are not assets. They are replaced when
    // cooking, so it does not matter whether the files that use them were added earlier.
    if (item.kind == "Constants") {
        for (const auto& [name, value] : document.Members()) {
            if (_constants.Find(name)) value.Fail(fmt::format("there is already a constant '{}'", name));
            _constants.Set(name, value);
        }
        return;
    }
    if (item.kind == "Template" || item.kind == "Fragment") {
        if (!document.Find("name")) document.Set("name", file.stem().string());
        // The index is the place that the push_back below is about to fill. The key has no
        // extension and is in lower case: "Assets/ui/Button.yaml" is found as "assets/ui/button".
        _templates[{container, Strings::Lower(fs::path{item.path}.replace_extension().string())}] = _items.size();
    }
    _items.push_back(std::move(item));
}

Containers Project::Cook(const Kitchen& kitchen) const {
    // One slot for each item, made in advance, so the threads write to separate places and need no
    // lock.
    std::vector<AssetContent> cooked(_items.size());
    Failures failures;
    InParallel(_items.size(), [&](std::size_t i) {
        // A Fragment exists just to be included and yields no asset.
        if (_items[i].kind != "Fragment")
            failures.Try(_items[i].source.file, [&] { cooked[i] = Cook(_items[i], kitchen); });
    });
    // Comes before the results are moved out, as a failed item has left an empty slot.
    failures.ThrowIfAny();

    // The package is present even when it is empty, because Check asks for it with at().
    Containers containers{{Package, {}}};
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].kind != "Fragment")
            containers[_items[i].container].push_back({_items[i].path, std::move(cooked[i])});
    }
    return containers;
}

AssetContent Project::Cook(const Item& item, const Kitchen& kitchen) const {
    // A registered cooker goes first, even for a YAML type. It gets the document with constants
    // replaced, which also makes them part of the kitchen's hash.
    if (const Cooker* cooker = FindCooker(item.kind)) {
        return kitchen.Cook(*cooker, {item.source.file, item.source.bytes, Document(item)});
    }
    // A null document marks a file that is not YAML.
    if (item.source.document.IsNull()) return {"TextAsset", {}, item.source.bytes};
    if (item.kind != "Scene" && item.kind != "Template") return {item.kind, Document(item)};
    return {item.kind, ExpandTree(item.source.document, item.container)};
}

// A template's own constants are replaced when Document fetches it, so they apply in that file
// alone and the including tree does not see them. Nested includes are looked up from the container
// of the item being cooked, not from the one where the template was found.
Data Project::ExpandTree(Data tree, const std::string& container) const {
    ExpandConstants(tree, _constants);
    return ExpandIncludes(std::move(tree), [&](const Data& path) { return Document(FindTemplate(container, path)); });
}

Data Project::Document(const Item& item) const {
    Data document = item.source.document;
    ExpandConstants(document, _constants);
    return document;
}

// The nearest template wins. From "art", "ui/Button" is tried as "assets/ui/button" and
// "ui/button" in that container, then as "ui/button" in the package. Case does not matter.
const Project::Item& Project::FindTemplate(const std::string& container, const Data& path) const {
    const std::string bare = Strings::Lower(path.AsText());
    for (const auto& key :
         {std::pair{container, Strings::Lower(BundleRoot) + bare}, {container, bare}, {Package, bare}}) {
        if (const auto found = _templates.find(key); found != _templates.end()) return _items[found->second];
    }
    path.Fail(fmt::format("there is no template '{}'", path.AsText()));
}

Shared<Bundle> MakeBundle(const std::string& name, const std::vector<BundleFile::PackedAsset>& assets) {
    std::vector<Bundle::Entry> entries;
    entries.reserve(assets.size());
    for (const BundleFile::PackedAsset& asset : assets) {
        // Each entry holds its own copy of the content, so the bundle does not depend on `assets`
        // living on.
        entries.push_back({asset.path, asset.content.type, [content = asset.content] { return content; }});
    }
    return MakeShared<Bundle>(name, std::move(entries));
}

void Check(const Containers& containers) {
    const Shared<Bundle> package = MakeBundle(Package, containers.at(Package));
    // Set before the first asset is required, so that the package is in place for the checks of
    // every container.
    Bundles::SetPackage(package);

    Failures failures;
    for (const auto& container : containers) {
        const Shared<Bundle> bundle =
            container.first == Package ? package : MakeBundle(container.first, container.second);
        for (const BundleFile::PackedAsset& asset : container.second) {
            failures.Try(container.first + ":" + asset.path, [&] {
                // Loading an asset may leave checks to be made afterwards. They run inside the
                // same Try, so their failures are told under this asset's name.
                std::vector<std::function<void()>> checks;
                bundle->Require(asset.path, &checks);
                for (const auto& check : checks) check();
            });
        }
        // A bundle is closed once its assets are checked, while the package stays open for the
        // containers that follow.
        if (bundle != package) bundle->Close();
    }
    failures.ThrowIfAny();
}

} // namespace Vantel::Packer
