#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace Vorlen::inline Engine {
namespace {

/// Far above any picture of the game. A damaged file of a few bytes may claim gigabytes of pixels.
constexpr int maxSide = 8192;

struct Header {
    int width = 0;
    int height = 0;
    int channels = 0;
};

/// Nothing for bytes that are no picture.
std::optional<Header> ReadHeader(std::string_view bytes) {
    Header header;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &header.width, &header.height, &header.channels)) {
        return std::nullopt;
    }
    return header;
}

/// Whether a picture names a colour of its own, or of its palette, to be seen through: its "tRNS" chunk, which comes
/// before the pixels.
bool HasClearColour(std::string_view png) {
    constexpr size_t signature = 8, lengthAndType = 8, checksum = 4;
    for (size_t at = signature; at + lengthAndType <= png.size();) {
        const auto byte = [&](size_t offset) { return uint32_t(static_cast<unsigned char>(png[at + offset])); };
        const std::string_view type = png.substr(at + 4, 4);
        if (type == "tRNS") return true;
        if (type == "IDAT") return false;
        at += lengthAndType + (byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)) + checksum;
    }
    return false;
}

/// Bottom row first. Clear, after an error line, where the file is damaged.
std::vector<Pixel> Decode(const std::string& name, std::string_view bytes, int width, int height) {
    std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
    Header decodedSize;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &decodedSize.width, &decodedSize.height, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!decoded || decodedSize.width != width || decodedSize.height != height) {
        Log::Error("'{0}' is damaged, and shows as clear", name);
        return pixels;
    }
    const auto* row = reinterpret_cast<const Pixel*>(decoded.get());
    for (int y = height - 1; y >= 0; --y, row += width) std::copy_n(row, width, &pixels[size_t(y) * width]);
    return pixels;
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
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header) throw std::runtime_error(Format("'{0}' is not a picture", name));
    if (header->width > maxSide || header->height > maxSide) {
        throw std::runtime_error(Format("'{0}' is larger than {1} pixels a side", name, maxSide));
    }
    // Most pictures are never read by the processor, and the bundle's digest has vouched for the file already, so it
    // is decoded only when its pixels are first needed.
    auto texture = std::make_shared<Texture>(std::move(name), 0, 0);
    texture->width = header->width;
    texture->height = header->height;
    // Grey or colour without alpha, nor a colour to see through.
    texture->opaque = (header->channels == 1 || header->channels == 3) && !HasClearColour(bytes);
    texture->png = bytes;
    return texture;
}

size_t Texture::DecodedBytes(std::string_view bytes) {
    const std::optional<Header> header = ReadHeader(bytes);
    return header ? size_t(header->width) * size_t(header->height) * sizeof(Pixel) : 0;
}

std::string Texture::ToPng() const {
    std::string bytes;
    if (IsTarget()) return bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // Rows stored as they are decode in half the time of filtered ones, and these pictures of flat colours and soft
    // gradients come out no larger.
    [[maybe_unused]] static const bool unfiltered = (stbi_write_force_png_filter = 0, true);
    std::vector<Pixel> white;
    for (const uint8_t each : alpha) white.push_back({255, 255, 255, each});
    const std::span<const Pixel> rows = mask ? white : Pixels();
    if (!mask && std::ranges::all_of(rows, [](const Pixel& pixel) { return pixel.a == 255; })) {
        // Without alpha a quarter less to store and inflate, and nothing to multiply by it.
        std::vector<uint8_t> colours;
        colours.reserve(rows.size() * 3);
        for (int y = height - 1; y >= 0; --y) {
            for (const Pixel& pixel : rows.subspan(size_t(y) * width, width)) {
                colours.insert(colours.end(), {pixel.r, pixel.g, pixel.b});
            }
        }
        stbi_write_png_to_func(append, &bytes, width, height, 3, colours.data(), width * 3);
        return bytes;
    }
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
    if (pixels.empty() && !png.empty()) pixels = Decode(name, png, width, height);
    return pixels;
}

std::vector<Pixel> Texture::CopyPixels() const {
    if (!pixels.empty() || png.empty()) return pixels;
    return Decode(name, png, width, height);
}

std::span<uint8_t> Texture::EditAlpha() {
    ++version;
    return alpha;
}

std::span<Pixel> Texture::EditPixels() {
    Pixels();
    png = std::string();
    opaque = false;
    ++version;
    return pixels;
}

}  // namespace Vorlen::inline Engine
