/*
 * Registers, while the program starts, how the bytes of a PNG become a sprite, and reads textures
 * in content by way of their sprites.
 */
#include "engine/render/Sprite.h"

#include "engine/scene/Bundle.h"

namespace Vorlen::inline Engine {
namespace {

AnyAsset DecodePicture(std::string_view path, std::string_view bytes) {
    // Without a slash, rfind gives npos, which plus one wraps to 0 and keeps the whole path.
    return std::make_shared<Sprite>(Texture::FromPng(std::string(path.substr(path.rfind('/') + 1)), bytes));
}

const bool registered = RegisterAssetFormat(".png", &DecodePicture, &Texture::DecodedBytes);

}  // namespace

void Codec<std::shared_ptr<const Texture>>::Read(std::shared_ptr<const Texture>& texture, const Json& json,
                                                 ContentReader* content) {
    std::shared_ptr<const Sprite> sprite;
    Codec<std::shared_ptr<const Sprite>>::Read(sprite, json, content);
    texture = sprite ? sprite->GetTexture() : nullptr;
}

}  // namespace Vorlen::inline Engine
