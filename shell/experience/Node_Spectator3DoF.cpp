/*
 * Keeps a standing place midway between two nodes and fades its marker together with its sound.
 * The placing runs in every late step from the nodes' current positions, while a fade runs as a
 * routine of its own, of which `Show` lets only the latest live.
 */
#include "shell/experience/Node_Spectator3DoF.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/reflect/Type.h"
#include "shell/emitters/Emitter.h"
#include "shell/experience/Progression.h"
#include "shell/experience/Yaw.h"

using namespace Vantel;

namespace Pelmar {

void Node_Spectator3DoF::Describe(Type<Node_Spectator3DoF>& type) {
    type.Base<Node>();
    type.Field("_nodeA", &Node_Spectator3DoF::_nodeA);
    type.Field("_nodeB", &Node_Spectator3DoF::_nodeB);
    type.Field("_characterAudioEmitter", &Node_Spectator3DoF::_characterAudioEmitter);
    type.Field("_disableTracking", &Node_Spectator3DoF::_disableTracking);
}
VANTEL_TYPE(Node_Spectator3DoF);

void Node_Spectator3DoF::Show(bool visible, float duration) {
    // Two fades at once would both write the alpha.
    _fade.Stop();
    _fade = StartRoutine(Tween(visible, duration));
    _characterAudioEmitter->FadeAudio(visible, duration);
}

Routine Node_Spectator3DoF::Tween(bool visible, float duration) {
    const auto group = Object().GetComponentInChildren<CanvasGroup>(Inactive::Include);
    // Starting from the present alpha avoids a jump when a fade is cut short: from 0.4 towards 1,
    // half the time gives 0.7.
    const float start = group->Alpha();
    co_await Progressing(duration, [&](float share) { group->SetAlpha(Lerp(start, visible ? 1.0f : 0.0f, share)); });
}

void Node_Spectator3DoF::OnLateStep() {
    if (_disableTracking || !_nodeA || !_nodeB) return;
    const Vec3 a = _nodeA->GetTransform().Position();
    const Vec3 middle = (a + _nodeB->GetTransform().Position()) / 2.0f;
    GetTransform().SetPosition(middle);
    // A quarter turn on from facing the first node: if that takes a yaw of 270, the result is 360,
    // which is straight ahead.
    GetTransform().SetRotation(YawOf(LookRotation(a - middle)) * FromYaw(90));
}

} // namespace Pelmar
