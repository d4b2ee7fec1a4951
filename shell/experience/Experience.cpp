/*
 * Gathers the parts of a scene when it is created and places a user in it. OnCreate collects
 * nodes, emitters and visualizers, subscribes to the nodes that can be tapped or collected, and
 * leaves the timeline paused at its offset. Setup_3DoF or Setup_6DoF then chooses what the user
 * follows and goes through Setup, which stores the user and the record that realigning reads. In
 * 3DoF the user follows a node, and a tap on a character changes which; in 6DoF the user follows
 * the AR camera and the scene is turned to suit.
 */
#include "shell/experience/Experience.h"

#include "core/utils/Extensions.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/canvas/Canvas.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/routine/Wait.h"
#include "media/camera/MainCameraService.h"
#include "media/tracking/TrakvaneService.h"
#include "shell/emitters/UserEmitter.h"
#include "shell/experience/Node_Bts.h"
#include "shell/experience/Node_Character.h"
#include "shell/experience/Node_Spectator3DoF.h"
#include "shell/experience/Node_Spectator6DoF.h"
#include "shell/experience/User.h"
#include "shell/experience/Yaw.h"
#include "shell/visualizers/VisualizerManager.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {
namespace {

Transform& ARCameraTransform() {
    return Service::Get<TrakvaneService>()->Camera()->GetTransform();
}

} // namespace

void Experience::Describe(Type<Experience>& type) {
    type.Field("_timelineOffset", &Experience::_timelineOffset);
    type.Field("_spawnPoint", &Experience::_spawnPoint);
}
VANTEL_TYPE(Experience);

void Experience::OnCreate() {
    const auto cameraService = Service::Get<MainCameraService>();
    // Nothing has been gathered at this point, so there is no timeline and Time gives 0.
    if (!cameraService || !cameraService->Active()) return;

    // What the timeline reveals later is part of the experience from the start.
    const SceneObject& root = Object();
    _visualizers = root.GetComponentsInChildren<VisualizerManager>(Inactive::Include);
    _nodes = root.GetComponentsInChildren<Node>(Inactive::Include);
    _emitters = root.GetComponentsInChildren<Emitter>(Inactive::Include);
    _timeline = root.GetComponentInChildren<TimelineDirector>();
    _spectator3DoF = root.GetComponentInChildren<Node_Spectator3DoF>();
    _spectator6DoF = root.GetComponentInChildren<Node_Spectator6DoF>();

    for (const Handle<VisualizerManager>& visualizer : _visualizers) visualizer->Init();
    for (const Handle<Node>& node : _nodes) {
        const auto canvas = node->Object().GetComponentInChildren<Canvas>(Inactive::Include);
        if (canvas) canvas->SetCamera(cameraService->Camera());
        Adopt(node);
    }
    SetTime(0);
    // This tells the visualizers of the pause, so they have to be initialised before it.
    Pause(false);
}

void Experience::Adopt(const Handle<Node>& node) {
    if (const auto character = node.As<Node_Character>()) {
        character->Evt_Tapped.Add(this, &Experience::NodeEvt_TappedCharacter);
        character->CharacterSelected(false, 0);
        _characters.push_back(character);
    } else if (const auto btsNode = node.As<Node_Bts>()) {
        btsNode->Evt_Collected.Add(this, &Experience::NodeEvt_CollectedBts);
        // Setup pairs these with the record's entries by index, so the order in which they are
        // found matters.
        _btsNodes.push_back(btsNode);
    }
}

void Experience::Setup_3DoF(Handle<User> user, Shared<ExperienceData> data) {
    // An earlier floor scan leaves the container below the user's ground, and turned.
    GetTransform().SetPosition({});
    GetTransform().SetRotation(FromYaw(0));
    _spectator3DoF->Show(true, 0);
    _followNode = &_spectator3DoF->GetTransform();
    user->UpdateFollower(_followNode, 1);
    Setup(user, std::move(data));
    Realign();
}

void Experience::Setup_6DoF(Handle<User> user, Shared<ExperienceData> data) {
    // The scale is read before the record is moved into Setup.
    user->UpdateFollower(&ARCameraTransform(), data->ScaleMultiplier);
    Setup(user, std::move(data));
    // Also realigns, but only if there is a spawn point.
    SetToSpawnPoint();
    _spectator6DoF->Setup(&user->GetTransform());
}

void Experience::Setup(Handle<User> user, Shared<ExperienceData> data) {
    // Checked before the nodes are touched, so a mismatch leaves the former user and record in
    // place.
    if (_btsNodes.size() != data->BtsNodes.size()) throw std::runtime_error("Number of nodes and Node data dont match");
    for (std::size_t i = 0; i < _btsNodes.size(); ++i) _btsNodes[i]->Setup(data->BtsNodes[i]);
    for (const Handle<Emitter>& emitter : _emitters) {
        if (const auto follower = emitter.As<UserEmitter>()) follower->SetUser(user);
    }
    _user = user;
    _data = std::move(data);
}

void Experience::Realign() {
    const bool turnsInPlace = _data->Type == ExperienceType::ThreeDoF;
    _user->UpdateOffsetRotation(turnsInPlace ? FromYaw(0) : ARCameraTransform().Rotation());
    if (_data->Type == ExperienceType::SixDoF) StartRoutine(WaitToRotate());
}

Routine Experience::WaitToRotate() {
    co_await NextFrame{};
    Transform& root = GetTransform();
    // The rig is still swinging round to this heading, and the container above the root has one of its own.
    const Quat heading = YawOf(_user->RotationFollower()->Rotation());
    // The turn is the difference between the two rotations: with the root at a yaw of 30 degrees
    // and the heading at 90, the scene swings by 60 about the user, who keeps their place in it.
    Extensions::RotateAround(root, _user->GetTransform().Position(), heading * glm::inverse(root.Rotation()));
    root.SetRotation(heading);
}

void Experience::SetToSpawnPoint() {
    if (!_spawnPoint) return;
    Transform& root = GetTransform();
    // Shifts the root by the gap between spawn point and user. On one axis, a root at 2, a spawn
    // point at 5 and a user at 1 give -2, which brings a spawn point that moves with the root to
    // 1.
    root.SetPosition(root.Position() + _user->GetTransform().Position() - _spawnPoint->Position());
    _user->UpdateOffsetRotation(_spawnPoint->Rotation());
    Realign();
}

void Experience::NodeEvt_TappedCharacter(Handle<Node_Character> character) {
    // A tap on the character already followed leads back to the spectator node.
    const bool selected = _followNode.Get() != &character->GetTransform();
    _followNode = selected ? &character->GetTransform() : &_spectator3DoF->GetTransform();
    _spectator3DoF->Show(!selected, User::PoVLerpTime);
    _user->LerpToTarget(_followNode);
    for (const Handle<Node_Character>& each : _characters) {
        each->CharacterSelected(selected && each == character, User::PoVLerpTime);
    }
    // Raised last, so listeners find FollowNode already changed.
    Evt_TappedCharacter.Raise(character, selected);
}

void Experience::NodeEvt_CollectedBts(Handle<Node_Bts> node, bool tapped) {
    Evt_CollectedBts.Raise(node, tapped);
}

} // namespace Pelmar
