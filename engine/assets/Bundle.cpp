/*
 * Looks assets up by any of several spellings and loads each on demand into its slot. Paths lead
 * through `_index` to a slot, and `LoadSlot` either returns the asset kept there or reads and
 * makes it, which may come back here for the assets it names. `Require` lets failures through,
 * while `TryLoad` logs them and returns empty.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"
#include "engine/runtime/Workers.h"

namespace Vantel {
namespace {

/// Bounds a chain of assets that each name the next, and with it the stack that loading takes.
constexpr int MaxNesting = 16;
// Shared by all bundles, so a chain that passes from one to another is counted as a whole.
constinit int nesting = 0;

std::string FileName(const std::string& path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

std::string WithoutExtension(const std::string& path) {
    const std::size_t last = path.find_last_of("./");
    // A dot counts only after the last slash: `art.v2/wood` stays as it is, while `art/wood.png`
    // becomes `art/wood`.
    return last != path.npos && path[last] == '.' ? path.substr(0, last) : path;
}

} // namespace

Bundle::Bundle(std::string name, std::vector<Entry> entries) : _name(Strings::Lower(name)) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.path < b.path; });
    for (Entry& entry : entries) _slots.push_back({std::move(entry)});

    // The first to claim a spelling keeps it, so the fuller spellings go first.
    const auto index = [this](auto spell) {
        // `emplace` leaves an existing key alone. With `a/Wood.png` and `b/Wood.jpg`, `wood` leads
        // to the first, as the slots are sorted by path.
        for (std::size_t i = 0; i < _slots.size(); ++i) _index.emplace(Strings::Lower(spell(_slots[i].entry.path)), i);
    };
    index(std::identity{});
    index(WithoutExtension);
    index(FileName);
    index([](const std::string& path) { return WithoutExtension(FileName(path)); });
}

std::size_t Bundle::IndexOf(std::string_view path) const {
    const auto found = _index.find(Strings::Lower(path));
    return found == _index.end() ? None : found->second;
}

std::vector<std::string> Bundle::PathsOf(std::type_index type, std::string_view folder) const {
    std::string prefix = Strings::Lower(folder);
    // The slash keeps `ui` from matching `uikit/font`.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::vector<std::string> paths;
    for (const Slot& slot : _slots) {
        const TypeInfo* info = Types::Find(slot.entry.type);
        // A request for `Asset` itself also takes entries whose type is not registered.
        const bool fits = type == typeid(Asset) || (info && info->Is(type));
        if (fits && Strings::Lower(slot.entry.path).starts_with(prefix)) paths.push_back(slot.entry.path);
    }
    return paths;
}

Shared<Asset> Bundle::Require(std::string_view path, std::vector<std::function<void()>>* checks) {
    const std::size_t index = IndexOf(path);
    return index == None ? nullptr : LoadSlot(_slots[index], checks);
}

Shared<Asset> Bundle::TryLoad(std::size_t index) {
    if (index == None) return {};
    try {
        // A failed load leaves the slot empty, so the next request tries again.
        return LoadSlot(_slots[index], nullptr);
    } catch (const std::exception& error) {
        Log::Error("The asset [{}] of the bundle [{}] cannot be loaded: {}", _slots[index].entry.path, _name,
                   error.what());
        return {};
    }
}

Shared<Asset> Bundle::LoadSlot(Slot& slot, std::vector<std::function<void()>>* checks) {
    if (slot.asset) return slot.asset;
    // A slot is filled after its asset is made, so two assets that name each other find no kept
    // copy and go deeper until this stops them.
    if (nesting >= MaxNesting) throw DataError{fmt::format("'{}' leads back to itself, or too far", slot.entry.path)};

    // The destructor lowers the count even when `Make` throws.
    struct Nested {
        Nested() { ++nesting; }
        ~Nested() { --nesting; }
    } const nested;
    ReadContext context{.bundle = this, .checks = checks};
    Shared<Asset> asset = Asset::Make(WithoutExtension(FileName(slot.entry.path)), slot.entry.read(), context);
    // A closed bundle still loads, but keeps nothing, so each request makes a new asset.
    if (!_closed) slot.asset = asset;
    return asset;
}

void Bundle::Defer(std::function<void()> action) {
    // The bundle must be owned by a shared pointer here. The captured copy keeps it alive for
    // actions that hold a bare `this`.
    Workers::PostToMainThread([keptAlive = shared_from_this(), action = std::move(action)] { action(); });
}

bool Bundle::ReleaseUnused() {
    bool released = false;
    for (Slot& slot : _slots) {
        // One means that the slot alone holds the asset; an empty slot counts zero and is skipped
        // too. If slot 1's asset holds slot 0's, the first pass frees slot 1 and a second call is
        // needed for slot 0.
        if (slot.asset.Pointer().use_count() != 1) continue;
        slot.asset = nullptr;
        released = true;
    }
    return released;
}

// A template holds its bundle, so a bundle that went on holding its templates would never be freed.
void Bundle::Close() {
    _closed = true;
    for (Slot& slot : _slots) slot.asset = nullptr;
}

} // namespace Vantel
