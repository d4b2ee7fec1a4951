#pragma once

#include "shell/experience/Node.h"

namespace Pelmar {

/// The marker under the user's feet in 6DoF.
class Node_Spectator6DoF final : public Node {
public:
    void Setup(Vantel::Handle<Vantel::Transform> user) { _user = user; }
    /// Invites the user to walk.
    void ShowMovementIndicator();

private:
    void OnStep() override;

    Vantel::Handle<Vantel::Transform> _user;
};

} // namespace Pelmar
