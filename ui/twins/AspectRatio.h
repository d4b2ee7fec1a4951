#pragma once

#include "engine/canvas/RectTransform.h"

// Both look at the screen's height over its width as they are enabled. Their ranges include both ends.
namespace Pelmar::Venturis {

/// Takes the position of the first setting whose range holds the screen's shape.
class AspectRatioAdapter final : public Vantel::RectComponent {
public:
    struct Setting {
        static void Describe(Vantel::Type<Setting>& type);

        float Max = 0;
        float Min = 0;
        Vantel::Vec2 Position;
    };

    static void Describe(Vantel::Type<AspectRatioAdapter>& type);

    static float GetAspectRatio();
    void Sync();

private:
    void OnEnable() override { Sync(); }

    std::vector<Setting> _settings;
};

/// Shows its graphic and its children only on a screen whose shape is within its range.
class AspectRatioToggler final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<AspectRatioToggler>& type);

    static float GetAspectRatio() { return AspectRatioAdapter::GetAspectRatio(); }
    void Sync();

private:
    void OnEnable() override { Sync(); }

    float _max = 1;
    float _min = 0;
};

} // namespace Pelmar::Venturis
