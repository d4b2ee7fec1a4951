#pragma once

#include <string>
#include <vector>

#include "core/data/Marks.h"
#include "engine/assets/Asset.h"

namespace Pelmar {

enum class ExperienceType { None, SixDoF, ThreeDoF, Event };

/// One behind-the-scenes node of an experience.
struct BtsData {
    static const Marks Authoring;
    static void Describe(Vantel::Type<BtsData>& type);

    /// The stored setting that says that it is collected; unique over all experiences.
    std::string Tag;
    /// Both are localisation keys.
    std::string Title;
    std::string Byline;
    /// The second of the experience after which it collects itself.
    float CompletionAutoCollect = 0;
    std::string AudioClip;
    std::vector<std::string> Content;
};

/// One entry of the timeline, identified by its asset name. Titles and bodies are localisation keys; pictures, sounds
/// and the template are bundle paths, so that the catalogue loads none of them.
class ExperienceData final : public Vantel::Asset {
public:
    static const Marks Authoring;
    static void Describe(Vantel::Type<ExperienceData>& type);

    ExperienceType Type = ExperienceType::None;
    /// A `SixDoF` entry stands on the right whatever this says.
    bool IsRight = false;
    bool ShowTimelineControls = false;
    std::string TimelineIcon;
    std::string TimelineTitle;
    std::string TimelineBody;

    std::string Experience;
    /// In 6DoF, the units of the scene that the user crosses by walking a metre.
    float ScaleMultiplier = 1;

    std::string BtsCollectionTrayTitle;
    /// In the order of the template's nodes.
    std::vector<BtsData> BtsNodes;
    /// Counted over all experiences.
    int RequiredNodesToUnlock = 0;

    std::string PreviewTitle;
    std::string PreviewBody;
    std::vector<std::string> PreviewAudio;
    std::vector<std::string> PreviewCinemagraph;
};

} // namespace Pelmar
