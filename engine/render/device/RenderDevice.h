#pragma once

#include <optional>

#include <glm/ext/vector_int2.hpp>

#include "engine/math/Rect.h"
#include "engine/render/device/DrawCall.h"
#include "engine/render/image/Pixmap.h"

namespace Vantel {

class RenderTexture;

/// What turns draw calls into pixels. Main thread only. Wherever a render texture is expected, none means the screen.
///
/// Every pixel on the device has its alpha premultiplied: in textures, in targets and as a shader's result.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// The screen's real size, which in a window is less than the phone's.
    virtual glm::ivec2 Resolution() const = 0;
    /// Whether someone watches the screen. If not, a frame is drawn only when its pixels are asked for.
    virtual bool IsWatched() const = 0;

    /// Directs the `Clear` and `Draw` calls that follow at once to a region of `target`, in fractions of its size.
    virtual void SetTarget(const RenderTexture* target, const Rect& region) = 0;
    /// Clears the depth, and the colour if one is given.
    virtual void Clear(std::optional<Color> color) = 0;
    /// A shader that does not compile is logged once, and draws nothing.
    virtual void Draw(const DrawCall& call) = 0;
    /// Replaces the pixels of `destination`, all of them, with those of `source`, if the device can do that without
    /// drawing: both of one size, and the target neither multisampled nor `source` itself. Otherwise it does nothing.
    virtual bool Copy(const RenderTexture& source, const RenderTexture* destination) = 0;
    /// Copies `source` onto the screen, if that gives what drawing it there untinted would, which it does while the
    /// screen holds nothing but a clear to black: premultiplied colours laid over black stay as they are, and the
    /// screen's alpha is never shown. Otherwise it does nothing.
    virtual bool CopyOntoBlankScreen(const RenderTexture& source) = 0;

    /// The pixels as they would look over black, in `storage` where that is large enough: a picture read every frame
    /// then needs no fresh memory, which the system would have to map and fill anew.
    virtual Pixmap Read(const RenderTexture* source, std::vector<Color32> storage) = 0;
    /// Called after every frame, drawn or not. Shows what was drawn, and frees the copies of resources that are gone.
    virtual void EndFrame() = 0;
};

} // namespace Vantel
