#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/runtime/Shared.h"

namespace Vantel {
class Camera;
class Image;
class RectTransform;
class Sprite;
class Texture;
} // namespace Vantel

namespace Pelmar::Extensions {

/// Gives the rectangle the shape of `width` by `height`, keeping its anchors and one of its sides.
void FixAspectRatio(Vantel::RectTransform& rect, float width, float height, bool keepWidth);
/// Does nothing for an image without a sprite.
void SetNativeSizeWithCurrentAnchors(Vantel::Image& image);
/// Maps the centre as a point and the size as a vector, and drops z.
Vantel::Rect ToWorldSpaceRect(const Vantel::RectTransform& rect);

/// Over the whole texture. The borders are those of slicing: left, bottom, right, top.
Vantel::Shared<Vantel::Sprite> ToSprite(const Vantel::Shared<Vantel::Texture>& texture, Vantel::Vec4 borders = {});
std::vector<Vantel::Shared<Vantel::Sprite>> ToSprites(const std::vector<Vantel::Shared<Vantel::Texture>>& textures);

/// The width and height of what the camera sees at that distance.
Vantel::Vec2 GetFrustumSize(const Vantel::Camera& camera, float distance);

} // namespace Pelmar::Extensions
