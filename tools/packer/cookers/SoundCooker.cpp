/*
 * Cooks a sound recipe into an AudioClip by synthesising its samples and encoding them as FLAC.
 */
#include "tools/packer/Cooker.h"
#include "tools/packer/sound/Flac.h"
#include "tools/packer/sound/RecipeReader.h"
#include "tools/packer/sound/Synthesiser.h"

namespace Vantel::Packer {
namespace {

AssetContent CookRecipe(const Source& source) {
    const AudioSamples samples = Sound::Synthesise(Sound::ReadRecipe(source.document));
    // Checked before encoding, so that the failure points at the recipe.
    if (samples.values.empty()) source.document.Fail("the recipe makes no sound");
    return {"AudioClip", Data::Map(), Sound::EncodeFlac(samples)};
}

const bool registered = RegisterCooker({"Sound", 1, CookRecipe});

} // namespace
} // namespace Vantel::Packer
