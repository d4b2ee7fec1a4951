#include <regex>

#include "engine/reflect/Codec.h"
#include "engine/render/image/ImageCodec.h"
#include "tools/packer/Cooker.h"

namespace Vantel::Packer {
namespace {

/// `scale` is the number of pixels to one unit of the sprite's native size.
AssetContent PackSprite(Bytes file, float scale) {
    const Pixmap picture = DecodeImage(file);
    AssetContent sprite{"Sprite", Data::Map(), std::move(file)};
    sprite.fields.Set("width", picture.Width());
    sprite.fields.Set("height", picture.Height());
    sprite.fields.Set("size", Codec<Vec2>::Write(glm::round(Vec2{picture.Width(), picture.Height()} / scale)));
    sprite.fields.Set("mipmaps", true);
    return sprite;
}

/// The attributes of the root element whose names begin with "data-", without that.
Data RootSettings(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) throw DataError("there is no <svg> element");
    const std::string root{svg.substr(start, svg.find('>', start) - start)};
    const std::regex attribute{R"(\sdata-([\w-]+)\s*=\s*["']([^"']*)["'])"};

    Data settings = Data::Map();
    for (std::sregex_iterator match{root.begin(), root.end(), attribute}, end; match != end; ++match) {
        settings.Set(match->str(1), match->str(2));
    }
    return settings;
}

/// One number, or a list of the numbers that blanks or commas separate.
Data Numbers(const Data& text) {
    const std::string separated = std::regex_replace(text.AsText(), std::regex{R"(\b[\s,]+\b)"}, ",");
    const Data list = Data::FromJson("[" + separated + "]");
    return list.Items().size() == 1 ? list.Items().front() : list;
}

AssetContent CookSvg(const Source& source) {
    Data settings = RootSettings(AsText(source.bytes));
    const Data zoom = settings.Take("scale");
    const float scale = zoom.IsNull() ? 1 : ReadAs<float>(Numbers(zoom));
    if (scale <= 0) throw DataError("data-scale must be positive");

    AssetContent sprite = PackSprite(RunProgram({"rsvg-convert", "--zoom", Data{scale}.ToJson()}, source.bytes), scale);
    // The rest are the sprite's own fields, so loading it checks them.
    for (const auto& [name, value] : settings.Members()) {
        sprite.fields.Set(name, name == "borders" ? Numbers(value) : value);
    }
    return sprite;
}

AssetContent CookBitmap(const Source& source) {
    return PackSprite(source.bytes, 1);
}

const bool registered = RegisterCooker({".svg", 1, CookSvg}) && RegisterCooker({".png", 1, CookBitmap}) &&
                        RegisterCooker({".jpg", 1, CookBitmap}) && RegisterCooker({".jpeg", 1, CookBitmap});

} // namespace
} // namespace Vantel::Packer
