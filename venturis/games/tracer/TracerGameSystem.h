#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/twins/SerializableDictionary.h"
#include "venturis/games/BaseGameSystem.h"
#include "venturis/games/tracer/ITracerInteractable.h"

namespace Vantel {
class AudioClip;
class Camera;
} // namespace Vantel

namespace Pelmar::Venturis {

class ProgressBar;
class TouchLine;

/// In each phase one finger touches the nodes in order. An obstacle, a node out of turn or a lifted finger sends the
/// phase back to its start; the game cannot be lost.
///
/// Its animator is told "Phase", "Step", "Hint" and "Complete", and answers the last with "Done". Every phase's lines
/// must be active as the game begins, and be named in the order of the path.
class TracerGameSystem final : public BaseGameSystem {
public:
    using IntegerToTransform = SerializableDictionary<int, Vantel::Handle<Vantel::Transform>>;
    using IntegerToProgressBar = SerializableDictionary<int, Vantel::Handle<ProgressBar>>;

    struct TracerAudioSettings {
        static void Describe(Vantel::Type<TracerAudioSettings>& type);

        Vantel::Shared<Vantel::AudioClip> IncorrectNode;
        Vantel::Shared<Vantel::AudioClip> CorrectNode;
        Vantel::Shared<Vantel::AudioClip> Transition;
        Vantel::Shared<Vantel::AudioClip> GameStart;
    };

    /// Seconds after an obstacle in which no other counts.
    static constexpr double HitThreshold = 1;

    static void Describe(Vantel::Type<TracerGameSystem>& type);

    /// The packer refuses phases that are numbered with a gap, or that lack a bar.
    void Check() const override;

    int Phase() const { return _gamePhase; }
    /// The number of the node that is to be touched next.
    int Step() const { return _gameStep; }
    bool Done() const;
    void SetComplete(bool complete);

private:
    void Initialize() override;
    void Deinitialize() override;

    void StartPhase(int phase);
    Vantel::Routine PlayingPhase(int phase);
    Vantel::Routine Completing();
    void SetUpInteractables();
    void CleanUpInteractables();

    void SetPhase(int phase);
    void SetStep(int step);
    void SetUpStep(int step, bool showHint);
    void SyncLines();
    void SyncBars();

    void OnInteraction(Interactable interactable);
    void Fail();
    Vantel::Routine DetectingHits();
    bool FingerIsOnObstacle() const;
    Vantel::Routine WatchingForRelease();

    IntegerToTransform _phases;
    IntegerToProgressBar _phaseProgressBars;
    Vantel::Handle<ProgressBar> _fullProgressBar;
    Vantel::Handle<Vantel::Camera> _obstacleCamera; ///< Orthographic, and sized for the reference resolution.
    int _startPhase = 1;
    int _startStep = 1;
    float _progressBarOffset = 0;
    float _endProgressBarOffset = 0.0725f;
    float _fullProgressBarOffset = 0;
    float _endDelay = 1;
    float _hitCheckInterval = 0.1f;
    TracerAudioSettings _audioSettings;
    int _failureUntilHint = 3;

    int _gamePhase = 0;
    int _gameStep = 0;
    int _endPhase = 0;
    int _endStep = 0;
    std::map<int, std::vector<Vantel::Handle<TouchLine>>> _tracerLines;
    std::vector<Vantel::Handle<ITracerInteractable>> _interactables;
    int _failures = 0;
    std::optional<double> _lastHit;
    bool _completing = false;
    Vantel::RoutineHandle _playing;
    Vantel::RoutineHandle _releaseWatcher;
};

} // namespace Pelmar::Venturis
