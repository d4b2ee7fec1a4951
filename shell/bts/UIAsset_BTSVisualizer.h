#pragma once

#include "engine/canvas/Image.h"
#include "ui/PelmarUIAsset.h"

namespace Pelmar {

/// One slide of the node player.
class UIAsset_BTSVisualizer final : public UI::PelmarUIAsset {
public:
    static void Describe(Vantel::Type<UIAsset_BTSVisualizer>& type);

    const Vantel::Handle<Vantel::Image>& Image() const { return _image; }
    Vantel::Routine FadeImage(bool fadeIn, std::function<void()> onComplete = {});

private:
    Vantel::Handle<Vantel::Image> _image;
    float _duration = 0.3f; ///< Of a fade, in seconds.
};

} // namespace Pelmar
