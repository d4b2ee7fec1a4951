#pragma once

#include <fmt/core.h>

#include "bridge/consent/GDPREntry.h"
#include "core/HostCopy.h"

namespace Pelmar::Common {

enum class ConsentEncoding { Bitfield, Range };

/// Writes a vendor consent string of the IAB framework, version 1: the common fields, then a vendor section.
template <class Copy>
class ConsentEncoder {
public:
    using Json = typename Copy::Json;

    static constexpr int CommonFieldsBitSize = 173;
    static constexpr int PurposeCount = 24;

    virtual ~ConsentEncoder() = default;

    /// The vendor section, with its padding.
    virtual ConsentBits GetConsentInfo() const = 0;

protected:
    ConsentEncoder(ConsentEncoding encodingType, int version, int cmpId, int cmpVersion, int consentScreen,
                   std::string consentLanguage, int vendorListVersion, std::vector<bool> purposesAllowed,
                   int maxVendorId);
    /// "consent-lang" is a key of the copy's localisation service.
    ConsentEncoder(ConsentEncoding encodingType, const Json& json);

    /// Throws `std::out_of_range` for a value that does not fit its field.
    std::string Encode(std::int64_t decisecondsSinceEpoch) const;
    /// Adds 1 to 8 zeros, up to the next whole byte of the string.
    static ConsentBits Padded(ConsentBits vendorSection);
    int MaxVendorId() const { return _maxVendorId; }

private:
    ConsentBits GetLanguageCodeBits() const;

    int _version;
    int _cmpId;
    int _cmpVersion;
    int _consentScreen;
    std::string _consentLanguage;
    int _vendorListVersion;
    std::vector<bool> _purposesAllowed;
    int _maxVendorId;
    ConsentEncoding _encodingType;
};

/// The vendor section as one bit a vendor. `Encoder` is the copy's class derived from `ConsentEncoder`.
template <class Encoder>
class ConsentByBitfield final : public Encoder {
public:
    ConsentByBitfield(int version, int cmpId, int cmpVersion, int consentScreen, std::string consentLanguage,
                      int vendorListVersion, std::vector<bool> purposesAllowed, int maxVendorId, std::string bitfield)
        : Encoder(ConsentEncoding::Bitfield, version, cmpId, cmpVersion, consentScreen, std::move(consentLanguage),
                  vendorListVersion, std::move(purposesAllowed), maxVendorId),
          _bitfield(std::move(bitfield)) {}
    explicit ConsentByBitfield(const typename Encoder::Json& json)
        : Encoder(ConsentEncoding::Bitfield, json), _bitfield(json.ToString("bitfield")) {}

    /// Throws `std::out_of_range` unless there is one bit for each vendor up to the largest id: a shorter field would
    /// leave the string short of its layout, and a longer one would drop vendors.
    ConsentBits GetConsentInfo() const override {
        if (std::ssize(_bitfield) != this->MaxVendorId()) {
            throw std::out_of_range(
                fmt::format("The consent bitfield holds {} vendors, and the largest vendor id is {}", _bitfield.size(),
                            this->MaxVendorId()));
        }
        ConsentBits bits;
        for (const char vendor : _bitfield) bits.push_back(vendor == '1');
        return this->Padded(std::move(bits));
    }

private:
    std::string _bitfield;
};

/// The vendor section as a default and the exceptions to it.
template <class Encoder>
class ConsentByEntry final : public Encoder {
public:
    using Entries = std::vector<Vantel::Shared<GDPR_IAB_Entry>>;

    ConsentByEntry(int version, int cmpId, int cmpVersion, int consentScreen, std::string consentLanguage,
                   int vendorListVersion, std::vector<bool> purposesAllowed, int maxVendorId, bool defaultConsent,
                   Entries entries)
        : Encoder(ConsentEncoding::Range, version, cmpId, cmpVersion, consentScreen, std::move(consentLanguage),
                  vendorListVersion, std::move(purposesAllowed), maxVendorId),
          _defaultConsent(defaultConsent),
          _entries(std::move(entries)) {}
    explicit ConsentByEntry(const typename Encoder::Json& json)
        : Encoder(ConsentEncoding::Range, json), _defaultConsent(json.ToBoolean("default-consent")) {
        for (const auto& entry : json.template ToArray<typename Encoder::Json>("entries")) {
            if (auto parsed = GDPR_IAB_Entry::Parse(entry)) _entries.push_back(std::move(parsed));
        }
    }

    ConsentBits GetConsentInfo() const override {
        ConsentBits bits{_defaultConsent};
        AppendField(bits, "NumEntries", std::ssize(_entries), 12);
        for (const auto& entry : _entries) AppendBits(bits, entry->ToBits());
        return this->Padded(std::move(bits));
    }

private:
    bool _defaultConsent;
    Entries _entries;
};

/// The encoder for a consent configuration: by bitfield where it has one.
template <class Encoder>
Vantel::Shared<Encoder> ParseConsent(const typename Encoder::Json& json) {
    if (json.ToString("bitfield").empty()) return Vantel::MakeShared<ConsentByEntry<Encoder>>(json);
    return Vantel::MakeShared<ConsentByBitfield<Encoder>>(json);
}

} // namespace Pelmar::Common
