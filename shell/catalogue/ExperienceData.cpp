/*
 * Tells the reflection system which fields a node and a timeline entry have, and which of their
 * strings are asset paths. The marks name the asset type that a path leads to, while the field
 * itself stays a string. A mark and a field belong together by name, so renaming one means
 * renaming the other.
 */
#include "shell/catalogue/ExperienceData.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "shell/experience/Experience.h"

namespace Pelmar {

const Marks BtsData::Authoring{{"AudioClip", AssetPath{typeid(Vantel::AudioClip)}},
                               {"Content", AssetPath{typeid(Vantel::Sprite)}}};

// Nodes are values inside their experience's `BtsNodes`, and only the experience is registered as
// a type below.
void BtsData::Describe(Vantel::Type<BtsData>& type) {
    type.Field("Tag", &BtsData::Tag);
    type.Field("Title", &BtsData::Title);
    type.Field("Byline", &BtsData::Byline);
    type.Field("CompletionAutoCollect", &BtsData::CompletionAutoCollect);
    type.Field("AudioClip", &BtsData::AudioClip);
    type.Field("Content", &BtsData::Content);
}

// `Experience` has to be qualified: in this initializer the bare name would find the string member
// of the same name.
const Marks ExperienceData::Authoring{{"TimelineIcon", AssetPath{typeid(Vantel::Sprite)}},
                                      {"Experience", AssetPath{typeid(Pelmar::Experience)}},
                                      {"PreviewAudio", AssetPath{typeid(Vantel::AudioClip)}},
                                      {"PreviewCinemagraph", AssetPath{typeid(Vantel::Sprite)}}};

// `Type` is a member here as well, so the reflection template needs its namespace.
void ExperienceData::Describe(Vantel::Type<ExperienceData>& type) {
    type.Field("Type", &ExperienceData::Type);
    type.Field("IsRight", &ExperienceData::IsRight);
    type.Field("ShowTimelineControls", &ExperienceData::ShowTimelineControls);
    type.Field("TimelineIcon", &ExperienceData::TimelineIcon);
    type.Field("TimelineTitle", &ExperienceData::TimelineTitle);
    type.Field("TimelineBody", &ExperienceData::TimelineBody);
    type.Field("Experience", &ExperienceData::Experience);
    type.Field("ScaleMultiplier", &ExperienceData::ScaleMultiplier);
    type.Field("BtsCollectionTrayTitle", &ExperienceData::BtsCollectionTrayTitle);
    type.Field("BtsNodes", &ExperienceData::BtsNodes);
    type.Field("RequiredNodesToUnlock", &ExperienceData::RequiredNodesToUnlock);
    type.Field("PreviewTitle", &ExperienceData::PreviewTitle);
    type.Field("PreviewBody", &ExperienceData::PreviewBody);
    type.Field("PreviewAudio", &ExperienceData::PreviewAudio);
    type.Field("PreviewCinemagraph", &ExperienceData::PreviewCinemagraph);
}
VANTEL_TYPE(ExperienceData);

} // namespace Pelmar
