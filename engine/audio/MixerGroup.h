#pragma once

#include "engine/assets/Asset.h"

namespace Vantel {

/// One volume for all the sources that play through it.
class MixerGroup final : public Asset {
public:
    static void Describe(Type<MixerGroup>& type);

    float Volume() const { return _volume; }

private:
    float _volume = 1;
};

} // namespace Vantel
