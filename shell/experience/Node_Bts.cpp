/*
 * Keeps a node's collected state in step with its animator and tells listeners how it was
 * collected. `SetCollected` changes the state silently, while `Collect` and the tap go through it
 * first and then raise the event, so listeners already find `Collected()` true.
 */
#include "shell/experience/Node_Bts.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "shell/catalogue/ResourceService.h"

using namespace Vantel;

namespace Pelmar {

void Node_Bts::Describe(Type<Node_Bts>& type) {
    type.Base<Node>();
    type.Operation("ButtonEvt_Tapped", &Node_Bts::ButtonEvt_Tapped);
}
VANTEL_TYPE(Node_Bts);

void Node_Bts::Setup(BtsData data) {
    _data = std::move(data);
    _animator = GetComponent<Animator>();
    // Comes after the animator is found, or the stored state would not reach it.
    SetCollected(Services::ResourceService::IsNodeCollected(_data));
}

void Node_Bts::SetCollected(bool collected) {
    _collected = collected;
    if (_animator) _animator->SetBool("IsCollected", collected);
}

void Node_Bts::Collect() {
    SetCollected(true);
    Evt_Collected.Raise(this, false);
}

void Node_Bts::ButtonEvt_Tapped() {
    SetCollected(true);
    Evt_Collected.Raise(this, true);
}

} // namespace Pelmar
