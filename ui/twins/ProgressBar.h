#pragma once

#include "engine/canvas/Image.h"

namespace Pelmar::Venturis {

/// Moves the fill of the image beside it towards its progress, by a fixed amount in every frame.
class ProgressBar final : public Vantel::Component {
public:
    /// The way in which it moves gradually. The other way it jumps.
    enum class FillDirection { Forward, Backward, Both };

    static void Describe(Vantel::Type<ProgressBar>& type);

    float Progress() const { return _progress; }
    /// A negative value empties the bar at once.
    void SetProgress(float progress);
    /// What it shows now.
    float Current() const { return _image ? _image->Fill() : 0; }

private:
    void OnCreate() override;
    void OnStep() override;

    FillDirection _direction = FillDirection::Both;
    float _fillRate = 0.01f;
    Vantel::Handle<Vantel::Image> _image;
    float _progress = 0;
};

} // namespace Pelmar::Venturis
