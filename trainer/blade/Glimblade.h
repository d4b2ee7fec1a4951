#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vantel {
class AudioSource;
class MeshRenderer;
} // namespace Vantel

namespace KavrenTrainer {

class GyroController;
class SoundManager;

/// The player's blade. Its model is seen only while it is drawn or put away: in play the phone itself is the blade.
/// It hums from the end of an extension to the start of a retraction, higher and louder as it is swung.
class Glimblade final : public Vantel::Component {
public:
    enum class Skin { KAVREN, DRAVIK };

    static constexpr float EXTEND_SECONDS = 0.25f;
    static constexpr float RETRACT_SECONDS = 0.25f;

    static void Describe(Vantel::Type<Glimblade>& type);

    Vantel::Event<> OnExtendComplete;
    Vantel::Event<> OnRetractComplete;

    /// The whole model, which the animations move.
    Vantel::Handle<Vantel::Transform> container;

    /// Throws in a scene without motion input.
    void Init();
    void SetSkin(Skin skin);
    void Extend();
    void Retract();
    void ExtendWithoutAnim();
    void RetractWithoutAnim();
    /// Puts the model back where it was authored, before the camera.
    void ResetPosition();
    void AlignToCamera();

private:
    void OnStart() override;
    void OnStep() override;
    void OnExtendTweenComplete();
    void OnRetractTweenComplete() { OnRetractComplete.Raise(); }
    void PlayClip(int clipId);

    Vantel::Handle<SoundManager> sounds;
    Vantel::Handle<Vantel::Transform> blade; ///< It grows along its y axis.
    Vantel::Handle<Vantel::SceneObject> dravikHandle;
    Vantel::Handle<Vantel::SceneObject> kavrenHandle;
    Vantel::Handle<Vantel::MeshRenderer> bladeColor;
    Vantel::Handle<Vantel::AudioSource> humSource;
    Vantel::Handle<Vantel::AudioSource> swingSource;

    Vantel::Vec3 initialPosition;
    Vantel::Handle<GyroController> gController;
};

} // namespace KavrenTrainer
