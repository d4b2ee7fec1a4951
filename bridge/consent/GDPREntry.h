#pragma once

#include "bridge/consent/ConsentBits.h"
#include "core/json/JsonDocument.h"
#include "engine/runtime/Shared.h"

namespace Pelmar {

enum class GDPR_IAB_EntryType { Single, Range };

/// In the range encoding, the vendors whose consent is not the default one.
class GDPR_IAB_Entry {
public:
    /// Reads `{"id": n}` or `{"start": a, "end": b}`, where a key that holds null counts as absent. Anything else is
    /// logged, and gives none.
    static Vantel::Shared<GDPR_IAB_Entry> Parse(const Common::JsonDocument& json);

    virtual ~GDPR_IAB_Entry() = default;
    virtual Common::ConsentBits ToBits() const = 0;

protected:
    explicit GDPR_IAB_Entry(GDPR_IAB_EntryType entryType) : _entryType(entryType) {}

    /// The type's bit, then the ids.
    Common::ConsentBits BitsWith(std::initializer_list<int> vendorIds) const;

private:
    GDPR_IAB_EntryType _entryType;
};

class GDPR_IAB_EntrySingle final : public GDPR_IAB_Entry {
public:
    explicit GDPR_IAB_EntrySingle(int id) : GDPR_IAB_Entry(GDPR_IAB_EntryType::Single), _id(id) {}

    Common::ConsentBits ToBits() const override { return BitsWith({_id}); }

private:
    int _id;
};

/// Both ends are included.
class GDPR_IAB_EntryRange final : public GDPR_IAB_Entry {
public:
    GDPR_IAB_EntryRange(int startId, int endId)
        : GDPR_IAB_Entry(GDPR_IAB_EntryType::Range), _startId(startId), _endId(endId) {}

    Common::ConsentBits ToBits() const override { return BitsWith({_startId, _endId}); }

private:
    int _startId;
    int _endId;
};

} // namespace Pelmar
