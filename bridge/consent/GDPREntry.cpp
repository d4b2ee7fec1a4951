#include "bridge/consent/GDPREntry.h"

#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar {

Shared<GDPR_IAB_Entry> GDPR_IAB_Entry::Parse(const Common::JsonDocument& json) {
    constexpr int Absent = -1;
    // A null would otherwise read as vendor 0, and turn a range into a single vendor who does not exist.
    const auto read = [&](std::string_view key) {
        const std::optional<Common::JsonValue> value = json.Fields().Find(key);
        return !value || value->IsNull() ? Absent : value->ToInt();
    };

    if (read("id") != Absent) return MakeShared<GDPR_IAB_EntrySingle>(read("id"));
    if (read("start") != Absent && read("end") != Absent)
        return MakeShared<GDPR_IAB_EntryRange>(read("start"), read("end"));
    Log::Error("Bad GDPR Entry");
    return {};
}

Common::ConsentBits GDPR_IAB_Entry::BitsWith(std::initializer_list<int> vendorIds) const {
    Common::ConsentBits bits{_entryType == GDPR_IAB_EntryType::Range};
    for (const int id : vendorIds) Common::AppendField(bits, "VendorId", id, 16);
    return bits;
}

} // namespace Pelmar
