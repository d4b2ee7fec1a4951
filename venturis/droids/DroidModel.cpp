/*
 * Keeps each droid's status in the stored settings, apart from the asset. Status reads it and
 * falls back to InitialStatus, SetStatus writes it, and Upgrade writes only to raise it. The
 * selection is a single name in memory, shared by all droids, so selecting one deselects the last.
 */
#include "venturis/droids/DroidModel.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/runtime/Strings.h"
#include "engine/scene/Template.h"
#include "venturis/games/GameModel.h"

using namespace Vantel;

namespace Pelmar::Venturis {

const Marks DroidModel::Authoring{{"Prefab", AssetPath{typeid(Template)}},
                                  {"Prefab", RenderOrder{0}},
                                  {"Game", AssetPath{typeid(GameModel)}},
                                  {"Game", RenderOrder{1}},
                                  {"InitialStatus", RenderOrder{2}}};

void DroidModel::Describe(Type<DroidModel>& type) {
    type.Field("Prefab", &DroidModel::Prefab);
    type.Field("Game", &DroidModel::Game);
    type.Field("InitialStatus", &DroidModel::InitialStatus);
}

Shared<DroidModel> DroidModel::SelectedOf(const std::vector<Shared<DroidModel>>& droids) {
    const auto found = std::ranges::find_if(droids, [](const Shared<DroidModel>& droid) { return droid->Selected(); });
    return found == droids.end() ? nullptr : *found;
}

DroidModel::DroidStatus DroidModel::Status() const {
    return static_cast<DroidStatus>(StoredSettings::GetInt(Key(), static_cast<int>(InitialStatus)));
}

void DroidModel::SetStatus(DroidStatus status) {
    StoredSettings::SetInt(Key(), static_cast<int>(status));
}

void DroidModel::Upgrade(DroidStatus status) {
    // Relies on the enum's order: Visible may become Unlocked, but going from Unlocked to Locked
    // changes nothing.
    if (Status() != DroidStatus::Hidden && Status() < status) SetStatus(status);
}

std::string DroidModel::Key() const {
    // A droid named Bolt gets "droid.Bolt.status"; renaming the asset leaves its stored status
    // behind.
    return Strings::ReplaceAll(StatusKey, "{0}", Name());
}

VANTEL_TYPE(DroidModel);

} // namespace Pelmar::Venturis
