#pragma once

#include <vector>

#include "core/twins/SerializableDictionary.h"
#include "venturis/games/BaseGameSystem.h"
#include "venturis/games/maze/IMazeElement.h"
#include "venturis/games/maze/MazeSound.h"

namespace Pelmar::Venturis {

class Flicker;
class MazePlayer;
class MirrorTarget;

/// A maze that lies where the droid was placed, and is seen from where the phone is. It is won at the goal, with every
/// collectible picked up; it cannot be lost.
///
/// Its animator sets "Active" after "Intro", and clears it after "Exit". The maze can be played only in between.
class MazeGameSystem final : public BaseGameSystem {
public:
    using IntegerToFlicker = SerializableDictionary<int, Vantel::Handle<Flicker>>;
    using MazeSound = Venturis::MazeSound;
    using CollectibleMazeSound = Venturis::CollectibleMazeSound;

    struct MazeSoundSettings {
        static void Describe(Vantel::Type<MazeSoundSettings>& type);

        std::vector<CollectibleMazeSound> Collectible;
        std::vector<MazeSound> HitWall;
    };

    static void Describe(Vantel::Type<MazeGameSystem>& type);

    bool Active() const;
    void SetActive(bool active);
    /// Whether every collectible has been picked up.
    bool Complete() const;
    void SetComplete(bool complete);
    bool ShowHint() const;
    void SetShowHint(bool showHint);
    void Intro();
    void Exit();

private:
    void Initialize() override;
    void Deinitialize() override;

    Vantel::Routine Initializing();
    Vantel::Routine Hinting();
    Vantel::Routine Finishing();

    void OnInteraction(MazeElementType type, int index);
    void Collect(int index);
    bool HasCollectedAll() const { return _currentCollectibles >= _totalCollectibles; }

    Vantel::Handle<Vantel::Transform> _start;
    Vantel::Handle<MazePlayer> _player;
    IntegerToFlicker _collectibleUi;
    Vantel::Handle<MirrorTarget> _camera;
    Vantel::Handle<MirrorTarget> _scene;
    int _trapDamage = 1;
    float _endDelay = 3;
    MazeSoundSettings _audioSettings;
    float _hintDelay = 5;

    int _currentCollectibles = 0;
    int _totalCollectibles = 0;
    std::vector<Vantel::Handle<IMazeElement>> _elements;
    Vantel::RoutineHandle _finishGame;
    bool _ending = false;
};

} // namespace Pelmar::Venturis
