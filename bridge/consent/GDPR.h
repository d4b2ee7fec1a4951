#pragma once

#include "bridge/consent/ConsentEncoder.h"
#include "core/json/Json.h"

namespace Pelmar {

/// A user's consent in the form that some framework gives it, and the string of it that the app keeps.
class GDPR {
public:
    /// Empty until one is set.
    static std::string ConsentString();
    static void Set(std::string consentString);

    virtual ~GDPR() = default;

    /// Names the framework to an SDK.
    virtual std::string Id() const = 0;
    virtual std::string Generate() const = 0;
    virtual void Update() = 0;

    operator std::string() const { return Generate(); }
};

class GDPR_IAB : public GDPR, public Common::ConsentEncoder<HostCopy> {
public:
    /// Throws without a document.
    static Vantel::Shared<GDPR_IAB> Parse(const Vantel::Shared<Json>& json);

    std::string Id() const override { return "IAB"; }
    /// Stamped with the present time.
    std::string Generate() const override;
    /// Throws `NotSupported`.
    void Update() override;

protected:
    using ConsentEncoder::ConsentEncoder;
};

using GDPR_IAB_EncodingType = Common::ConsentEncoding;
using GDPR_IAB_ByBitfield = Common::ConsentByBitfield<GDPR_IAB>;
using GDPR_IAB_ByEntry = Common::ConsentByEntry<GDPR_IAB>;

} // namespace Pelmar
