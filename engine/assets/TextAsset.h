#pragma once

#include "engine/assets/Asset.h"

namespace Vantel {

/// A file's bytes as they stand, text or not.
class TextAsset final : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(Bytes content) : _content(std::move(content)) {}

    void Load(AssetContent content, ReadContext&) override { _content = std::move(content.payload); }

    const Bytes& Content() const { return _content; }
    std::string Text() const { return std::string{AsText(_content)}; }

private:
    Bytes _content;
};

} // namespace Vantel
