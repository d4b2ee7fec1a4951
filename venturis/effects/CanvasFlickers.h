#pragma once

#include "engine/animation/Curve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "venturis/effects/IFlicker.h"

namespace Vantel {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace Vantel

namespace Pelmar::Venturis {

// Each of these drives a component of its own object, and does nothing without one.

/// Sets the opacity of a group.
class CanvasGroupFlicker final : public Vantel::Component, public IFlicker {
public:
    static void Describe(Vantel::Type<CanvasGroupFlicker>& type);

    void Render(float progress) override;

private:
    void OnCreate() override;

    Vantel::Curve _curve = Vantel::Curve::Linear(0, 0, 1, 1);
    Vantel::Handle<Vantel::CanvasGroup> _canvasGroup;
};

/// Blends the colour of a graphic.
class GraphicColorFlicker final : public Vantel::Component, public IFlicker {
public:
    static void Describe(Vantel::Type<GraphicColorFlicker>& type);

    void Render(float progress) override;

private:
    void OnCreate() override;

    Vantel::Curve _curve = Vantel::Curve::Linear(0, 0, 1, 1);
    Vantel::Color _from = Vantel::Color::White.WithAlpha(0);
    Vantel::Color _to = Vantel::Color::White;
    Vantel::Handle<Vantel::Graphic> _graphic;
};

/// Blends the anchored position of a rectangle.
class PositionalRectTransformFlicker final : public Vantel::Component, public IFlicker {
public:
    static void Describe(Vantel::Type<PositionalRectTransformFlicker>& type);

    void Render(float progress) override;

private:
    void OnCreate() override;

    Vantel::Vec2 _from;
    Vantel::Vec2 _to;
    Vantel::Handle<Vantel::RectTransform> _rectTransform;
};

} // namespace Pelmar::Venturis
