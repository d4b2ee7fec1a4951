#pragma once

#include "engine/canvas/Image.h"

/// Cuts the image beside it to a disc or a ring, in a copy of its material, whose shader should be "Circle". The radii
/// are shares of the image's size, and a clip may drive them.
class UICircleModifier : public Vantel::Component, public Vantel::IMaterialModifier {
public:
    /// From the middle to a corner.
    static constexpr float MAX_RADIUS = 0.7072f;

    static void Describe(Vantel::Type<UICircleModifier>& type);

    Vantel::Shared<Vantel::Material> ModifyMaterial(const Vantel::Shared<Vantel::Material>& base) override;

private:
    void OnEnable() override { Invalidate(); }
    void OnLateStep() override;
    void OnDisable() override { Invalidate(); }
    void Invalidate();

    float _hardness = 0.97f;
    float _innerRadius = -MAX_RADIUS;
    float _outerRadius = 0.5f;
    float _hardnessLast = _hardness;
    float _innerRadiusLast = _innerRadius;
    float _outerRadiusLast = _outerRadius;
    Vantel::Shared<Vantel::Material> _mat;
};
