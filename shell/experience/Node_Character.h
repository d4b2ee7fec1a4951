#pragma once

#include "engine/scene/Event.h"
#include "shell/experience/Node.h"

namespace Vantel {
class AudioSource;
}

namespace Pelmar {

class Emitter;

/// A character whose viewpoint the user can take in 3DoF. While it is selected, its voice is heard from inside the
/// head, and its own emitter is turned up.
class Node_Character final : public Node {
public:
    static void Describe(Vantel::Type<Node_Character>& type);

    Vantel::Event<Vantel::Handle<Node_Character>> Evt_Tapped;

    /// A localisation key, and not the name of the object.
    const std::string& Name() const { return _name; }

    void ButtonEvt_Tapped();
    void CharacterSelected(bool selected, float duration);
    void UpdateRotation(Vantel::Quat rot) override;

private:
    std::string _name;
    Vantel::Handle<Vantel::Transform> _lookAtTarget;
    std::vector<Vantel::Handle<Vantel::AudioSource>> _inHeadAudio;
    Vantel::Handle<Emitter> _characterAudioEmitter;
};

} // namespace Pelmar
