/*
 * Shows a progress as opacity, colour or position. Each component looks up its target once in
 * OnCreate, and Render writes the value for the progress it is given, keeping nothing between
 * calls. Opacity and colour pass through a curve first; position does not.
 */
#include "venturis/effects/CanvasFlickers.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void CanvasGroupFlicker::Describe(Type<CanvasGroupFlicker>& type) {
    type.Field("_curve", &CanvasGroupFlicker::_curve);
}

void CanvasGroupFlicker::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
}

void CanvasGroupFlicker::Render(float progress) {
    if (_canvasGroup) _canvasGroup->SetAlpha(_curve.Evaluate(progress));
}

VANTEL_TYPE(CanvasGroupFlicker);

void GraphicColorFlicker::Describe(Type<GraphicColorFlicker>& type) {
    type.Field("_curve", &GraphicColorFlicker::_curve);
    type.Field("_from", &GraphicColorFlicker::_from);
    type.Field("_to", &GraphicColorFlicker::_to);
}

void GraphicColorFlicker::OnCreate() {
    _graphic = GetComponent<Graphic>();
}

void GraphicColorFlicker::Render(float progress) {
    // With the default colours and curve, a progress of 0.25 gives white at a quarter of full
    // opacity.
    if (_graphic) _graphic->SetColor(Lerp(_from, _to, _curve.Evaluate(progress)));
}

VANTEL_TYPE(GraphicColorFlicker);

void PositionalRectTransformFlicker::Describe(Type<PositionalRectTransformFlicker>& type) {
    type.Field("_from", &PositionalRectTransformFlicker::_from);
    type.Field("_to", &PositionalRectTransformFlicker::_to);
}

void PositionalRectTransformFlicker::OnCreate() {
    _rectTransform = GetComponent<RectTransform>();
}

void PositionalRectTransformFlicker::Render(float progress) {
    // From (0, 0) to (100, 40), a progress of 0.25 gives (25, 10).
    if (_rectTransform) _rectTransform->SetAnchoredPosition(Lerp(_from, _to, progress));
}

VANTEL_TYPE(PositionalRectTransformFlicker);

} // namespace Pelmar::Venturis
