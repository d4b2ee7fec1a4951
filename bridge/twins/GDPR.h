#pragma once

#include "bridge/consent/ConsentEncoder.h"
#include "core/twins/Json.h"
#include "core/twins/VenturisCopy.h"

namespace Pelmar::Venturis {

/// The encoder alone: it stores nothing, and every string carries the same date.
class GDPR : public Common::ConsentEncoder<VenturisCopy> {
public:
    static Vantel::Shared<GDPR> Parse(const Json& json) { return Common::ParseConsent<GDPR>(json); }

    std::string Generate() const { return Encode(Created); }
    operator std::string() const { return Generate(); }

protected:
    using ConsentEncoder::ConsentEncoder;

private:
    /// 2017-11-07 19:15:55.4, in deciseconds.
    static constexpr std::int64_t Created = 15'100'821'554;
};

using GDPREncodingType = Common::ConsentEncoding;
using GDPR_ByBitfield = Common::ConsentByBitfield<GDPR>;
using GDPR_ByEntry = Common::ConsentByEntry<GDPR>;

using GDPREntryType = GDPR_IAB_EntryType;
using GDPREntry = GDPR_IAB_Entry;
using GdprEntry_Single = GDPR_IAB_EntrySingle;
using GdprEntry_Range = GDPR_IAB_EntryRange;

} // namespace Pelmar::Venturis
