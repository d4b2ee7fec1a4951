#pragma once

#include "core/twins/SerializableDictionary.h"
#include "engine/canvas/RectTransform.h"
#include "venturis/droids/DroidModel.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// Shows which droids are locked and which unlocked, and lets the user pick one.
class CollectionUIController final : public UIController {
public:
    using VantelEventString = Vantel::Event<std::string>;
    using StatusToInteractionDict = SerializableDictionary<DroidModel::DroidStatus, VantelEventString>;
    using StringToRectTransform = SerializableDictionary<std::string, Vantel::Handle<Vantel::RectTransform>>;

    static void Describe(Vantel::Type<CollectionUIController>& type);

    /// Selects the droid of that name, if there is one, and raises the event of its status, if there is one.
    void DroidInteraction(const std::string& droidName);

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override {}

    void LayOut(const std::vector<Vantel::Shared<DroidModel>>& droids);

    StatusToInteractionDict _onDroidInteraction;
    /// One of these is shown: the first until the scan has made some droid available.
    Vantel::Handle<Vantel::RectTransform> _groupScanRequired;
    Vantel::Handle<Vantel::RectTransform> _groupAccessible;
    /// The art of each droid, by its name.
    StringToRectTransform _lockedMap;
    StringToRectTransform _unlockedMap;
};

} // namespace Pelmar::Venturis
