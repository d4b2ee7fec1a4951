/*
 * Reads timed keys, each with its own ease, else the map's, else the caller's.
 */
#include "engine/animation/AuthoredKey.h"

#include "engine/animation/Authoring.h"
#include "engine/reflect/Codec.h"

namespace Vantel {

std::vector<AuthoredKey> ReadKeys(const Data& data, std::optional<Ease> ease) {
    if (!data.IsMap()) return {{0, data, ease}};
    if (const Data* shared = data.Find("ease")) ease = ReadEase(*shared);

    std::vector<AuthoredKey> keys;
    for (const auto& [name, value] : data.Members()) {
        if (name == "ease") continue;
        const std::optional<float> time = ParseNumber(name);
        if (!time) value.Fail("expected a time or 'ease', not '" + name + "'");
        // Equal times are refused too: 0, 0.5, 0.5 fails at the third key.
        if (!keys.empty() && *time <= keys.back().time) value.Fail("the times of keys must rise");
        // A map here is read as a key with its own ease, so a value that is itself a map has to
        // stand under "to".
        if (value.IsMap()) {
            AllowOnly(value, {"to", "ease"});
            keys.push_back({*time, value.At("to"), ReadEase(value.At("ease"))});
        } else {
            keys.push_back({*time, value, ease});
        }
    }
    if (keys.empty()) data.Fail("expected at least one key");
    return keys;
}

std::optional<Ease> ReadEase(const Data& data) {
    // Caught before the enum is read, because it stands for the absence of an `Ease`.
    if (data.IsText() && data.AsText() == "Smooth") return std::nullopt;
    return ReadAs<Ease>(data);
}

} // namespace Vantel
