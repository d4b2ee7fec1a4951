#pragma once

#include <vector>

#include "engine/assets/TextAsset.h"

namespace Pelmar {

/// The catalogue's configuration asset, authored as "ConfigData".
class ConfigData final : public Vantel::Asset {
public:
    static void Describe(Vantel::Type<ConfigData>& type);

    /// A JSON object.
    Vantel::Shared<Vantel::TextAsset> Config;
    /// One JSON table a language, each naming itself under "language-code".
    std::vector<Vantel::Shared<Vantel::TextAsset>> Languages;
};

} // namespace Pelmar
