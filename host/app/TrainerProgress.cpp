/*
 * Merges the levels that a message reports into the kept list and writes the list back once, after
 * the last record. Phase and level together identify a record.
 */
#include "host/app/TrainerProgress.h"

#include <algorithm>

using namespace Vantel;

namespace Halcyra {
namespace {

/// Zero for what is not there, so that one odd record does not stop all saving.
std::int64_t Number(const Data& record, std::string_view key) {
    const Data* value = record.IsMap() ? record.Find(key) : nullptr;
    return value && value->GetKind() == Data::Kind::Integer ? value->AsInteger() : 0;
}

} // namespace

void TrainerProgress::Save(const Data& message) {
    const Data* reported = message.Find("game_data");
    if (!reported) return;

    Data kept = _levels.Read();
    std::vector<Data>& records = kept.Items();
    for (const Data& record : reported->Items()) {
        const auto old = std::find_if(records.begin(), records.end(), [&](const Data& other) {
            return Number(other, "phase") == Number(record, "phase") &&
                   Number(other, "level") == Number(record, "level");
        });
        if (old == records.end()) {
            // A level seen for the first time is kept whatever its score. Later only a higher
            // score replaces the whole record: with 2 stars kept, a report of 3 is taken, and one
            // of 2 or 0 changes nothing.
            records.push_back(record);
        } else if (Number(record, "starScore") > Number(*old, "starScore")) {
            *old = record;
        }
    }
    _levels.Write(kept);
}

} // namespace Halcyra
