/*
 * Shapes and measures canvas rectangles, makes sprites from textures and works out the extent of a
 * camera's view.
 */
#include "core/utils/extensions/Visuals.h"

#include "core/records/Config.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

using namespace Vantel;

namespace Pelmar::Extensions {

// With 16 by 9 and the width kept, a rectangle 320 wide becomes 180 high. The side that is divided
// by must not be zero: `width` when the width is kept, else `height`.
void FixAspectRatio(RectTransform& rect, float width, float height, bool keepWidth) {
    if (keepWidth) {
        rect.SetHeight(height / width * rect.Width());
    } else {
        rect.SetWidth(width / height * rect.Height());
    }
}

void SetNativeSizeWithCurrentAnchors(Image& image) {
    if (image.GetSprite()) image.GetRect().SetSize(image.PreferredSize());
}

Rect ToWorldSpaceRect(const RectTransform& rect) {
    const Rect local = rect.LocalRect();
    const Vec2 center = rect.ToWorld({local.Center(), 0});
    // As a vector, the size is not shifted by the matrix's translation.
    const Vec2 size = TransformVector(rect.WorldMatrix(), {local.Size(), 0});
    return Rect::FromCorners(center - size / 2.0f, center + size / 2.0f);
}

Shared<Sprite> ToSprite(const Shared<Texture>& texture, Vec4 borders) {
    return MakeShared<Sprite>(texture, borders);
}

std::vector<Shared<Sprite>> ToSprites(const std::vector<Shared<Texture>>& textures) {
    std::vector<Shared<Sprite>> sprites;
    for (const Shared<Texture>& texture : textures) sprites.push_back(ToSprite(texture));
    return sprites;
}

Vec2 GetFrustumSize(const Camera& camera, float distance) {
    // An orthographic view has the same size at every distance, so `distance` goes unused.
    if (camera.Orthographic()) return 2 * camera.OrthographicSize() * Vec2{Config::ScreenRatioWbyH(), 1};
    // Half the angle spans half the height: 90 degrees at a distance of 10 gives 20.
    return 2 * distance * std::tan(Radians(camera.FieldOfView() / 2)) * Vec2{camera.Aspect(), 1};
}

} // namespace Pelmar::Extensions
