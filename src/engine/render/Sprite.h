#pragma once

#include "engine/render/Texture.h"

namespace Vorlen::inline Engine {

/// A picture for the interface. Content names a sprite and its texture by the same path.
class Sprite {
public:
    explicit Sprite(std::shared_ptr<const Texture> texture) : texture(std::move(texture)) {}

    /// The last part of its path.
    const std::string& Name() const { return texture->Name(); }
    Vector2 Size() const { return Vector2(texture->Width(), texture->Height()); }
    const std::shared_ptr<const Texture>& GetTexture() const { return texture; }

private:
    std::shared_ptr<const Texture> texture;
};

}  // namespace Vorlen::inline Engine
