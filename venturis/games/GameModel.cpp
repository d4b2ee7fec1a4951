/*
 * Describes a game's data to the type system by field name, marks which of its strings are
 * template paths, and picks the briefing path for a given moment and layer.
 */
#include "venturis/games/GameModel.h"

#include <stdexcept>

#include "engine/reflect/Type.h"
#include "engine/scene/Template.h"

using namespace Vantel;

namespace Pelmar::Venturis {

// The names here are the same strings that `Describe` registers, so a field that is renamed must
// change in both places. `ShowAR` has no mark, as it isn't a path.
const Marks GameModel::Authoring{{"GameSystem", AssetPath{typeid(Template)}}};
const Marks GameModel::BriefingUI::Authoring{{"CollectionTop", AssetPath{typeid(Template)}},
                                             {"CollectionBottom", AssetPath{typeid(Template)}},
                                             {"Start", AssetPath{typeid(Template)}},
                                             {"Success", AssetPath{typeid(Template)}}};

void GameModel::BriefingUI::Describe(Type<BriefingUI>& type) {
    type.Field("CollectionTop", &BriefingUI::CollectionTop);
    type.Field("CollectionBottom", &BriefingUI::CollectionBottom);
    type.Field("Start", &BriefingUI::Start);
    type.Field("Success", &BriefingUI::Success);
}

// The result refers to a member of this object and must not outlive it. A path left empty is
// returned as it is.
const std::string& GameModel::BriefingUI::GetPrefab(BriefingType briefingType, BriefingLayer briefingLayer) const {
    switch (briefingType) {
        case BriefingType::Collection: return briefingLayer == BriefingLayer::Top ? CollectionTop : CollectionBottom;
        case BriefingType::Start: return Start;
        case BriefingType::Success: return Success;
    }
    // Reached with a value outside the enum, such as one cast from the integer 3.
    throw std::out_of_range("briefingType");
}

void GameModel::Describe(Type<GameModel>& type) {
    type.Field("Briefing", &GameModel::Briefing);
    type.Field("GameSystem", &GameModel::GameSystem);
    type.Field("ShowAR", &GameModel::ShowAR);
}

VANTEL_TYPE(GameModel);

} // namespace Pelmar::Venturis
