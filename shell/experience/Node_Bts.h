#pragma once

#include "engine/scene/Event.h"
#include "shell/catalogue/ExperienceData.h"
#include "shell/experience/Node.h"

namespace Vantel {
class Animator;
}

namespace Pelmar {

/// A behind-the-scenes node, collected by a tap or by the passing of its time. Storing that is left to the shell.
class Node_Bts final : public Node {
public:
    static void Describe(Vantel::Type<Node_Bts>& type);

    /// With whether it was tapped. A tap raises it for a node that is already collected too.
    Vantel::Event<Vantel::Handle<Node_Bts>, bool> Evt_Collected;

    void Setup(BtsData data);
    const BtsData& Data() const { return _data; }
    bool Collected() const { return _collected; }
    void SetCollected(bool collected);

    void Collect();
    void ButtonEvt_Tapped();

private:
    BtsData _data;
    bool _collected = false;
    Vantel::Handle<Vantel::Animator> _animator;
};

} // namespace Pelmar
