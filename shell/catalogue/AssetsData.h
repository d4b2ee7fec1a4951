#pragma once

#include "shell/catalogue/ExperienceData.h"

namespace Pelmar {

/// The root of the catalogue, authored as "AssetsData".
class AssetsData final : public Vantel::Asset {
public:
    static const Marks Authoring;
    static void Describe(Vantel::Type<AssetsData>& type);

    /// Refuses an empty entry.
    void Load(Vantel::AssetContent content, Vantel::ReadContext& context) override;

    /// In the order of the timeline.
    std::vector<Vantel::Shared<ExperienceData>> Experiences;
    /// The bundle paths of the home screen's sounds and of its flipbook's frames.
    std::vector<std::string> NarrativeAudio;
    std::vector<std::string> NarrativeCinematic;
};

} // namespace Pelmar
