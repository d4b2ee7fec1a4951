#pragma once

#include <string>

#include "core/data/Marks.h"
#include "core/twins/DataAnnotations.h"
#include "engine/assets/Asset.h"

namespace Pelmar::Venturis {

/// A droid's mini game and its briefings. All paths are those of templates in the loaded bundles.
class GameModel final : public Vantel::Asset {
public:
    enum class BriefingType { Collection, Start, Success };
    enum class BriefingLayer { Top, Bottom };

    struct BriefingUI {
        static const Marks Authoring;

        static void Describe(Vantel::Type<BriefingUI>& type);

        /// Only the `Collection` briefing has two layers.
        const std::string& GetPrefab(BriefingType briefingType, BriefingLayer briefingLayer) const;

        std::string CollectionTop;
        std::string CollectionBottom;
        std::string Start;
        std::string Success;
    };

    static inline const BundleData StoredAt{"Assets/AssetBundles/Data/GameModel", "Data"};
    static const Marks Authoring;

    static void Describe(Vantel::Type<GameModel>& type);

    BriefingUI Briefing;
    /// Its root has an `IGameSystem`.
    std::string GameSystem;
    /// Whether the camera's picture and the placed droid stay in sight during the game.
    bool ShowAR = false;
};

} // namespace Pelmar::Venturis
