#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Transform.h"
#include "shell/catalogue/ExperienceData.h"

namespace Vantel {
class TimelineDirector;
}

namespace Pelmar {

class Emitter;
class Node;
class Node_Bts;
class Node_Character;
class Node_Spectator3DoF;
class Node_Spectator6DoF;
class User;
class VisualizerManager;

/// The root of one cinematic scene. It keeps the timeline, the emitters and the visualizers below it in step, and
/// places the user among its nodes.
///
/// It is created paused at its offset, and does nothing until one of the set-up calls gives it a user. A *position*
/// runs from 0 at the offset to 1 at the end. It needs an active `MainCameraService` when it is created.
class Experience final : public Vantel::Component {
public:
    /// How long the listener's volume takes to rise at the start and to fall at the end, in seconds.
    static constexpr float VolumeFadeDuration = 2;

    static void Describe(Vantel::Type<Experience>& type);

    Vantel::Event<Vantel::Handle<Experience>> Evt_TimelinePause;
    Vantel::Event<Vantel::Handle<Experience>> Evt_TimelinePlay;
    Vantel::Event<Vantel::Handle<Experience>> Evt_TimelineReset;
    Vantel::Event<Vantel::Handle<Experience>> Evt_TimelineComplete;
    /// With whether the character is now selected.
    Vantel::Event<Vantel::Handle<Node_Character>, bool> Evt_TappedCharacter;
    /// With whether the node was tapped.
    Vantel::Event<Vantel::Handle<Node_Bts>, bool> Evt_CollectedBts;

    // Set-up and viewpoint. The set-up calls throw unless the record has as many nodes as the template.

    void Setup_3DoF(Vantel::Handle<User> user, Vantel::Shared<ExperienceData> data);
    void Setup_6DoF(Vantel::Handle<User> user, Vantel::Shared<ExperienceData> data);
    void Setup(Vantel::Handle<User> user, Vantel::Shared<ExperienceData> data);
    /// Makes the way that the user faces the scene's forward direction.
    void Realign();
    void SetToSpawnPoint();
    /// What the user follows in 3DoF: the spectator node or a character.
    const Vantel::Handle<Vantel::Transform>& FollowNode() const { return _followNode; }

    void NodeEvt_TappedCharacter(Vantel::Handle<Node_Character> character);
    void NodeEvt_CollectedBts(Vantel::Handle<Node_Bts> node, bool tapped);

    // Playback. `report` says whether the event is raised.

    void FirstPlay();
    /// From that position or, for a negative one, from where it is. Only `reset` acts on an experience that plays.
    void Play(float time, bool report, bool reset);
    void Pause(bool report);
    void Reset();
    /// In seconds from the offset.
    float Time() const;
    void SetTime(float seconds);
    float Time01() const;
    bool Paused() const { return _paused; }

    /// Holds playback while the time glides after the positions given to `Scrub`.
    void StartScrub();
    void Scrub(float time);
    void StopScrub();
    bool Scrubbing() const { return _scrubbing; }

private:
    void OnCreate() override;
    void OnStep() override;
    void OnLateStep() override;
    void OnDestroy() override;

    void Adopt(const Vantel::Handle<Node>& node);
    Vantel::Routine WaitToRotate();
    double DirectorTimeAt(float position) const;
    void AdjustVolume() const;

    float _timelineOffset = 0;
    Vantel::Handle<Vantel::Transform> _spawnPoint;

    Vantel::Handle<Vantel::TimelineDirector> _timeline;
    std::vector<Vantel::Handle<Node>> _nodes;
    std::vector<Vantel::Handle<Node_Bts>> _btsNodes;
    std::vector<Vantel::Handle<Node_Character>> _characters;
    std::vector<Vantel::Handle<Emitter>> _emitters;
    std::vector<Vantel::Handle<VisualizerManager>> _visualizers;
    Vantel::Handle<Node_Spectator3DoF> _spectator3DoF;
    Vantel::Handle<Node_Spectator6DoF> _spectator6DoF;

    Vantel::Handle<User> _user;
    Vantel::Shared<ExperienceData> _data;
    Vantel::Handle<Vantel::Transform> _followNode;

    bool _paused = false;
    bool _scrubbing = false;
    bool _wasPausedPreScrub = false;
    /// Both in the director's seconds.
    double _targetScrubTime = 0;
    double _previousTimelineTime = -1;
};

} // namespace Pelmar
