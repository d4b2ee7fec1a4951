#pragma once

#include "engine/scene/Transform.h"

namespace Vantel {
class Animator;
class Camera;
} // namespace Vantel

namespace Pelmar::Venturis {

class ARContent;

/// The root of what is placed in the room. While its movement is enabled it can be tapped, or held and then dragged
/// across its move plane. Its state lives in the parameters of the `Animator` beside it, which gives it its looks.
class ARObject final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ARObject>& type);

    /// Raised after a tap has been passed to the content.
    Vantel::Event<> OnInteraction;

    /// The model goes under it.
    Vantel::Handle<Vantel::Transform> Content() const { return _content; }

    /// The next three setters tell every `ARContent` on an active object below too.
    bool MovementEnabled() const;
    void SetMovementEnabled(bool enabled);
    void SetIsActive(bool active);
    bool IsPlaced() const;
    void SetIsPlaced(bool placed);

    bool IsDrag() const;
    void SetIsDrag(bool drag);
    void SetPlaneFound(bool found);
    void ResetState();

    bool ContentVisible() const { return _contentVisible; }
    /// Switches the children that `Content` has now.
    void SetContentVisible(bool visible);

    void TriggerTap();
    void HapticFeedback();

private:
    void OnCreate() override;
    void OnStep() override;
    void Hold(const Vantel::Ray& ray);
    void DragAlong(const Vantel::Ray& ray);
    void LetGo();
    std::vector<Vantel::Handle<ARContent>> Contents() const;

    float _minHoldDuration = 0; ///< Seconds.
    float _maxMoveDistance = 15;
    Vantel::Handle<Vantel::SceneObject> _movePlane;
    Vantel::Handle<Vantel::Transform> _content;

    Vantel::Handle<Vantel::Camera> _mainCamera;
    Vantel::Handle<Vantel::Animator> _animator;
    double _timeHeldStart = 0;
    bool _arObjectHeld = false;
    bool _dragging = false;
    bool _contentVisible = true;
};

} // namespace Pelmar::Venturis
