#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Vantel {
class CanvasScaler;
class RectTransform;
class Scrollbar;
} // namespace Vantel

namespace Pelmar::Venturis {

/// Turns and scales the placed droid from a touch zone. The finger's place in the zone is a target for two scroll
/// bars, which glide there; their own bindings then call the two `Change` operations.
///
/// The zone's corner is worked out from anchors at the reference resolution, so it is exact on every screen only when
/// this object and the holder are anchored at the bottom left.
class CharacterScaleRotate final : public Vantel::Component {
public:
    enum class DragStatus { DragOnViewport, ExitDragOnViewport, Idle };

    static void Describe(Vantel::Type<CharacterScaleRotate>& type);

    /// While it is empty, the bars move and nothing else does.
    Vantel::Handle<Vantel::Transform> ContentToScaleRotate() const { return _content; }
    void SetContentToScaleRotate(Vantel::Handle<Vantel::Transform> content) { _content = content; }

    /// Bind it to the press and the release of the zone.
    void CanDrag(bool value) { _dragStatus = value ? DragStatus::DragOnViewport : DragStatus::ExitDragOnViewport; }

    void ChangeHorizontalScrollbarValue();
    void ChangeVerticalScrollbarValue();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { CenterBars(); }
    void OnLateStep() override;

    Vantel::Routine Preparing();
    void CenterBars();
    void AimAtFinger();
    void MoveBars() const;
    Vantel::Vec2 BarValues() const;
    bool BarsAreAtTarget() const;

    bool _resetBarValue = false;
    Vantel::Handle<Vantel::RectTransform> _safeArea;
    Vantel::Handle<Vantel::RectTransform> _scrollHolderRtr;
    Vantel::Handle<Vantel::RectTransform> _scrollViewportRtr;
    Vantel::Handle<Vantel::CanvasScaler> _canvasScaler;
    Vantel::Handle<Vantel::Scrollbar> _horScrollbar;
    Vantel::Handle<Vantel::Scrollbar> _verScrollbar;
    Vantel::Handle<Vantel::RectTransform> _horScrollbarRtr;
    Vantel::Handle<Vantel::RectTransform> _verScrollbarRtr;
    Vantel::Handle<Vantel::RectTransform> _horScrollHandleRtr;
    Vantel::Handle<Vantel::RectTransform> _verScrollHandleRtr;
    Vantel::Vec2 _horValueRange{0, 1}; ///< The least and the greatest value of the bar that count.
    Vantel::Vec2 _verValueRange{0, 1};
    float _horScrollbarValueScaler = 0; ///< Degrees for the whole bar.
    float _verScrollbarValueScaler = 0;

    Vantel::Handle<Vantel::Transform> _content;
    Vantel::Handle<Vantel::RectTransform> _root;
    bool _finishPrepare = false;
    DragStatus _dragStatus = DragStatus::Idle;
    Vantel::Vec2 _touchPosScaler; ///< Canvas units a pixel.
    Vantel::Vec2 _scrollZoneSize;
    Vantel::Vec2 _scrollZoneStartPos;
    Vantel::Vec2 _targetValue;
};

} // namespace Pelmar::Venturis
