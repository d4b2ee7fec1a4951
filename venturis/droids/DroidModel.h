#pragma once

#include <string>
#include <vector>

#include "core/data/Marks.h"
#include "core/twins/DataAnnotations.h"
#include "engine/assets/Asset.h"

namespace Pelmar::Venturis {

/// A droid to collect. Its status is kept in the stored settings, under the asset's name.
class DroidModel final : public Vantel::Asset {
public:
    /// `Visible` awaits the scan, `Locked` its game. The numbers are stored.
    enum class DroidStatus { Hidden, Visible, Locked, Unlocked };

    static constexpr std::string_view StatusKey = "droid.{0}.status";
    static inline const BundleData StoredAt{"Assets/AssetBundles/Data/DroidModel", "Data"};
    static const Marks Authoring;

    /// The name of the droid that the user last picked, or nothing. It is not stored.
    static inline std::string SelectedDroid;

    static void Describe(Vantel::Type<DroidModel>& type);

    /// Empty when none of them is selected.
    static Vantel::Shared<DroidModel> SelectedOf(const std::vector<Vantel::Shared<DroidModel>>& droids);

    DroidStatus Status() const;
    void SetStatus(DroidStatus status);
    /// Never lowers the status, and never raises a `Hidden` droid.
    void Upgrade(DroidStatus status);

    bool Selected() const { return SelectedDroid == Name(); }
    /// False leaves no droid selected, whichever was.
    void SetSelected(bool selected) { SelectedDroid = selected ? Name() : ""; }

    /// The bundle path of the template that is placed in the room.
    std::string Prefab;
    /// The name of its `GameModel`.
    std::string Game;
    DroidStatus InitialStatus = DroidStatus::Visible;

private:
    std::string Key() const;
};

} // namespace Pelmar::Venturis
