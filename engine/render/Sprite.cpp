/*
 * Loads a picture into an inner texture and adds a native size and sliced borders, which may
 * differ from its pixel size.
 */
#include "engine/render/Sprite.h"

#include "engine/reflect/Type.h"

namespace Vantel {

VANTEL_TYPE(Sprite);

Sprite::Sprite(Shared<Texture> texture, Vec4 borders)
    : _texture(std::move(texture)), _size(_texture->Size()), _borders(borders) {
    SetName(_texture->Name());
}

void Sprite::Load(AssetContent content, ReadContext& context) {
    // Both fields must be taken out before the content is moved into the texture.
    const Data size = content.fields.Take("size");
    const Data borders = content.fields.Take("borders");
    _texture->SetName(Name());
    _texture->Load(std::move(content), context);
    _size = size.IsNull() ? _texture->Size() : ReadAs<Vec2>(size);
    if (!borders.IsNull()) _borders = glm::max(ReadAs<Vec4>(borders), 0.0f);
    // Phrased as a negated test so that NaN is refused too.
    if (!(_size.x > 0 && _size.y > 0)) size.Fail("a sprite's size must be positive");
}

} // namespace Vantel
