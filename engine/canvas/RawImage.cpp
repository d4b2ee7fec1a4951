/*
 * Draws a single quad over the whole rectangle, mapped to the chosen part of the texture and
 * tinted with the graphic's colour, whatever the texture's proportions.
 */
#include "engine/canvas/RawImage.h"

#include "engine/reflect/Type.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace Vantel {

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>();
    type.Property("texture", &RawImage::GetTexture, &RawImage::SetTexture);
    type.Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}
VANTEL_TYPE(RawImage);

void RawImage::BuildMesh(Geometry& mesh, const Rect& rect) {
    mesh.AddQuad(rect, _uvRect, Color32::From(GetColor()));
}

} // namespace Vantel
