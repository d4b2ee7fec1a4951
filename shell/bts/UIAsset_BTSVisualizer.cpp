/*
 * Fades a slide's image in or out over a fixed time, one step a frame, and then calls back.
 */
#include "shell/bts/UIAsset_BTSVisualizer.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Pelmar {

void UIAsset_BTSVisualizer::Describe(Type<UIAsset_BTSVisualizer>& type) {
    type.Field("_image", &UIAsset_BTSVisualizer::_image);
    type.Field("_duration", &UIAsset_BTSVisualizer::_duration);
}
VANTEL_TYPE(UIAsset_BTSVisualizer);

Routine UIAsset_BTSVisualizer::FadeImage(bool fadeIn, std::function<void()> onComplete) {
    const float target = fadeIn ? 1 : 0;
    for (float time = 0; time < _duration; time += Clock::FrameTime()) {
        _image->SetAlpha(Lerp(1 - target, target, time / _duration));
        co_await NextFrame{};
    }
    // The loop stops short of the full share, so the end value is set here. A duration of zero
    // comes straight here, without dividing.
    _image->SetAlpha(target);
    if (onComplete) onComplete();
}

} // namespace Pelmar
