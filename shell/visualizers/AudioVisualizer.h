#pragma once

#include <optional>

#include "engine/scene/Transform.h"
#include "ui/curves/CatmullRom.h"
#include "ui/curves/CurveFollower.h"

/// Sends a marker along a curve through its control points, over and over.
class AudioVisualizer final : public Vantel::Component {
public:
    /// Units a second.
    static constexpr float Speed = 2;

    static void Describe(Vantel::Type<AudioVisualizer>& type);

private:
    void OnCreate() override;
    void OnStep() override;

    Pelmar::Curves::CatmullRom _curve; ///< Only its settings count.
    std::vector<Vantel::Handle<Vantel::Transform>> _controlPoints;
    Vantel::Handle<Vantel::Transform> _followerView;
    std::optional<Pelmar::Curves::CatmullRomFollower> _follower;
    float _time = 0; ///< Since the present lap began.
};
