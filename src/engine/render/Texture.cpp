#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Format.h"

namespace Vorlen::inline Engine {
namespace {

/// Far above any picture of the game. A damaged file of a few bytes may claim gigabytes of pixels.
constexpr int maxSide = 8192;

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Bottom row first; empty for bytes that are no picture.
};

Decoded Decode(std::string_view bytes) {
    Decoded result;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &result.width, &result.height, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!decoded) return result;
    result.pixels.resize(static_cast<size_t>(result.width) * result.height);
    const auto* row = reinterpret_cast<const Pixel*>(decoded.get());
    for (int y = result.height - 1; y >= 0; --y, row += result.width) {
        std::copy_n(row, result.width, &result.pixels[size_t(y) * result.width]);
    }
    return result;
}

}  // namespace

Texture::Texture(std::string name, int width, int height)
    : name(std::move(name)), width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

std::shared_ptr<Texture> Texture::Target(std::string name, int width, int height) {
    auto target = std::make_shared<Texture>(std::move(name), 0, 0);
    target->width = width;
    target->height = height;
    target->target = true;
    target->shrunkWhenDrawn = false;
    return target;
}

std::shared_ptr<Texture> Texture::Mask(std::string name, int width, int height) {
    auto mask = std::make_shared<Texture>(std::move(name), 0, 0);
    mask->width = width;
    mask->height = height;
    mask->mask = true;
    mask->alpha.resize(static_cast<size_t>(width) * height);
    return mask;
}

std::shared_ptr<Texture> Texture::FromPng(std::string name, std::string_view bytes) {
    int width = 0;
    int height = 0;
    if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr) &&
        (width > maxSide || height > maxSide)) {
        throw std::runtime_error(Format("'{0}' is larger than {1} pixels a side", name, maxSide));
    }
    // Decoded here only to refuse a damaged file. Most pictures are never read by the processor, and one that is never
    // drawn would keep its pixels for good, so they are decoded again when first asked for.
    const Decoded decoded = Decode(bytes);
    if (decoded.pixels.empty()) throw std::runtime_error(Format("'{0}' is not a picture", name));

    auto texture = std::make_shared<Texture>(std::move(name), 0, 0);
    texture->width = decoded.width;
    texture->height = decoded.height;
    texture->png = bytes;
    return texture;
}

std::string Texture::ToPng() const {
    std::string bytes;
    if (IsTarget()) return bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    std::vector<Pixel> white;
    for (const uint8_t each : alpha) white.push_back({255, 255, 255, each});
    const std::span<const Pixel> rows = mask ? white : Pixels();
    const Pixel* topRow = &rows[size_t(height - 1) * width];
    stbi_write_png_to_func(append, &bytes, width, height, sizeof(Pixel), topRow, -width * int{sizeof(Pixel)});
    return bytes;
}

Color Texture::GetPixel(int x, int y) const {
    const std::span<const Pixel> all = Pixels();
    const bool inside = (mask || !all.empty()) && x >= 0 && x < width && y >= 0 && y < height;
    if (!inside) return {0, 0, 0, 0};
    return mask ? Color().WithAlpha(alpha[size_t(y) * width + x] / 255.0f) : all[size_t(y) * width + x].ToColor();
}

std::span<const Pixel> Texture::Pixels() const {
    if (pixels.empty() && !png.empty()) pixels = Decode(png).pixels;
    return pixels;
}

void Texture::ReleasePixels() const {
    if (!png.empty()) pixels = std::vector<Pixel>();
}

std::span<uint8_t> Texture::EditAlpha() {
    ++version;
    return alpha;
}

std::span<Pixel> Texture::EditPixels() {
    Pixels();
    png = std::string();
    ++version;
    return pixels;
}

}  // namespace Vorlen::inline Engine
