#pragma once

#include "core/twins/Operation.h"
#include "engine/scene/Template.h"
#include "venturis/droids/DroidModel.h"
#include "venturis/games/GameModel.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

class ContinueRelay;
class Flicker;

/// Shows one of the briefings of the selected droid's game, which it loads from the bundles on each visit. Whatever
/// fails on the way is logged, and leaves the screen without a briefing.
class MissionBriefingUIController final : public UIController {
public:
    static void Describe(Vantel::Type<MissionBriefingUIController>& type);

    /// After a success it selects the next locked droid, if one is left.
    void OnBriefingContinue();

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override;

    void OnFoundDroids(const Operation<std::vector<Vantel::Shared<DroidModel>>>& droids);
    void OnFoundSelected(const Operation<Vantel::Shared<GameModel>>& game);
    void Show(const Vantel::Template& briefing, const GameModel& game);

    GameModel::BriefingType _type = GameModel::BriefingType::Collection;
    GameModel::BriefingLayer _layer = GameModel::BriefingLayer::Top;
    Vantel::Event<> _onBriefingContinue;
    Vantel::Event<> _onBriefingNeedToUnlockDroid;

    Vantel::Handle<Flicker> _flicker; ///< May be empty.
    std::vector<Vantel::Shared<DroidModel>> _droidModels;
    Vantel::Handle<ContinueRelay> _briefingInstance;
};

} // namespace Pelmar::Venturis
