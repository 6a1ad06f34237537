#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

/// A colour as textures and vertices store it.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;

private:
    static uint8_t Byte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

/// A picture that the processor can read, or a target that only the graphics device fills. Row 0 is the bottom row.
/// A picture read from a file holds only the file until the processor asks for its pixels; the graphics device's copy
/// is made from the file without keeping them. Used on the main thread only.
class Texture {
public:
    /// Clear all over.
    Texture(std::string name, int width, int height);

    static std::shared_ptr<Texture> Target(std::string name, int width, int height);
    /// White all over and clear at first, with only its alpha to tell: a byte a pixel, here and on the device.
    static std::shared_ptr<Texture> Mask(std::string name, int width, int height);

    /// Reads only the file's header, and throws `std::runtime_error` for bytes that are no picture or one too large.
    /// A file damaged past its header gives a clear picture, after an error line, when its pixels are first needed.
    static std::shared_ptr<Texture> FromPng(std::string name, std::string_view bytes);
    /// What the pixels of a picture file of these bytes take once decoded; 0 for bytes that are no picture.
    static size_t DecodedBytes(std::string_view bytes);
    std::string ToPng() const;

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool IsTarget() const { return target; }
    bool IsMask() const { return mask; }
    /// A picture from a file without alpha: its colours need no multiplying by it.
    bool IsOpaque() const { return opaque; }
    /// Whether it is ever drawn at a fraction of its size, for which the graphics device keeps smaller copies too.
    bool IsShrunkWhenDrawn() const { return shrunkWhenDrawn; }
    void SetShrunkWhenDrawn(bool shrunk) { shrunkWhenDrawn = shrunk; }

    /// Clear outside the picture, and everywhere in a target.
    Color GetPixel(int x, int y) const;
    /// Empty for a mask. A picture read from a file decodes them once and keeps them from then on.
    std::span<const Pixel> Pixels() const;
    /// What the graphics device's copy is made from: the pixels held, or else those of the file, decoded and not kept.
    std::vector<Pixel> CopyPixels() const;
    bool HoldsPixels() const { return !pixels.empty() || !alpha.empty(); }

    /// The next frame shows what is written here.
    std::span<Pixel> EditPixels();
    /// A mask's alphas, bottom row first.
    std::span<const uint8_t> Alpha() const { return alpha; }
    std::span<uint8_t> EditAlpha();
    /// Grows with every edit.
    uint32_t Version() const { return version; }

private:
    std::string name;
    int width;
    int height;
    bool target = false;
    bool mask = false;
    bool shrunkWhenDrawn = true;
    bool opaque = false;
    /// Empty until asked for, in a picture read from a file.
    mutable std::vector<Pixel> pixels;
    std::vector<uint8_t> alpha;
    /// The file that the pixels come from, until they are edited.
    std::string png;
    uint32_t version = 0;
};

/// Content names a texture by the path of its sprite.
template <>
struct Codec<std::shared_ptr<const Texture>> {
    static void Read(std::shared_ptr<const Texture>& texture, const Json& json, ContentReader* content);
    static Json Write(const std::shared_ptr<const Texture>&) { return {}; }
};

}  // namespace Vorlen::inline Engine
