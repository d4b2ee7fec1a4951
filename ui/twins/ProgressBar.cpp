/*
 * Shows a progress as an image's fill. SetProgress stores the goal and jumps to it where the
 * direction allows no gradual move; OnStep closes the gap that is left, frame by frame.
 */
#include "ui/twins/ProgressBar.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

namespace {

float Percent(float share) {
    return std::nearbyint(share * 100);
}

} // namespace

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("_direction", &ProgressBar::_direction);
    type.Field("_fillRate", &ProgressBar::_fillRate);
    type.Field("_progress", &ProgressBar::_progress);
    type.Operation("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::SetProgress(float progress) {
    _progress = progress;
    if (!_image) return;

    // The negation also catches NaN, which is not >= 0 either.
    const bool empties = !(progress >= 0);
    if (empties) _progress = 0;
    const FillDirection opposite = progress < Current() ? FillDirection::Forward : FillDirection::Backward;
    if (empties || _direction == opposite) _image->SetFill(_progress);
}

void ProgressBar::OnCreate() {
    _image = GetComponent<Image>();
    SetProgress(_progress);
}

void ProgressBar::OnStep() {
    if (!_image) return;
    const float gap = Percent(_progress) - Percent(Current());
    // At a rate of 0.01 only a gap above 2 points is stepped: from 0.50 towards 0.53 it goes to
    // 0.51, then straight to 0.53.
    _image->SetFill(std::abs(gap) > 2 * Percent(_fillRate) ? Current() + Sign(gap) * _fillRate : _progress);
}

VANTEL_TYPE(ProgressBar);

} // namespace Pelmar::Venturis
