#pragma once

#include "shell/experience/Node.h"

namespace Pelmar {

class Emitter;

/// Where the user stands in 3DoF while no character is selected: between two nodes, with the first on the left.
class Node_Spectator3DoF final : public Node {
public:
    static void Describe(Vantel::Type<Node_Spectator3DoF>& type);

    /// Fades its marker, the canvas group below it, and its emitter.
    void Show(bool visible, float duration);
    Vantel::Routine Tween(bool visible, float duration);

private:
    void OnLateStep() override;

    Vantel::Handle<Node> _nodeA;
    Vantel::Handle<Node> _nodeB;
    Vantel::Handle<Emitter> _characterAudioEmitter;
    bool _disableTracking = false;
    Vantel::RoutineHandle _fade;
};

} // namespace Pelmar
