#pragma once

#include "engine/audio/AudioSource.h"

namespace Pelmar {

/// A placed source, which is initialised afresh once after each time that it has played.
struct SpatializedAudioSource {
    /// Does nothing unless `NeedToReset` is set.
    void ResetSource() {
        if (!std::exchange(NeedToReset, false) || !Source->Object().ActiveSelf()) return;
        Source->Object().SetActive(false);
        Source->Object().SetActive(true);
    }

    Vantel::Handle<Vantel::AudioSource> Source;
    bool NeedToReset = false;
};

} // namespace Pelmar
