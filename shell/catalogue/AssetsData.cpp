/*
 * Describes the catalogue's root to the reflection system and checks its list of experiences as it
 * loads.
 */
#include "shell/catalogue/AssetsData.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"

using namespace Vantel;

namespace Pelmar {

const Marks AssetsData::Authoring{{"NarrativeAudio", AssetPath{typeid(AudioClip)}},
                                  {"NarrativeCinematic", AssetPath{typeid(Sprite)}}};

void AssetsData::Describe(Type<AssetsData>& type) {
    type.Field("Experiences", &AssetsData::Experiences);
    type.Field("NarrativeAudio", &AssetsData::NarrativeAudio);
    type.Field("NarrativeCinematic", &AssetsData::NarrativeCinematic);
}
VANTEL_TYPE(AssetsData);

void AssetsData::Load(AssetContent content, ReadContext& context) {
    // Copied first, because `content` is moved from in the next call and the failure below still
    // needs its fields.
    const Data fields = content.fields;
    Asset::Load(std::move(content), context);
    // Users of the list dereference its entries without a check, so an empty one has to be stopped
    // here.
    if (std::ranges::count(Experiences, Shared<ExperienceData>{}) > 0) fields.Fail("an experience is missing");
}

} // namespace Pelmar
