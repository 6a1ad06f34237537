#pragma once

#include <unordered_map>

#include "engine/base/Vector.h"

struct FT_FaceRec_;

namespace Vorlen::inline Engine {

/// A glyph's coverage, bottom row first.
struct GlyphPicture {
    glm::ivec2 size;
    glm::ivec2 offset;  ///< From the pen to the bottom left pixel.
    std::vector<uint8_t> coverage;
};

/// One of the interface's typefaces, opened on first use. Measures are shares of the font size.
class Font {
public:
    /// These throw when the font is not installed.
    static const Font& Regular();
    static const Font& Bold();
    static const Font& Icons();

    Font(const Font&) = delete;

    /// 0 when the font has none.
    uint32_t GlyphOf(char32_t character) const;
    uint32_t GlyphNamed(const std::string& name) const;

    float Advance(uint32_t glyph) const;
    float Kerning(uint32_t left, uint32_t right) const;
    /// Halfway between the font's top and bottom, above the baseline.
    float Middle() const;

    /// `shift` moves it right by a part of a pixel.
    GlyphPicture Rasterize(uint32_t glyph, float pixelSize, float shift) const;

private:
    explicit Font(const std::string& file);

    FT_FaceRec_* face = nullptr;
};

/// An icon of the icon font. Content writes its name, and an unknown one is an error.
struct IconName {
    std::string name;
    uint32_t glyph = 0;
};

template <>
struct Codec<IconName> {
    static void Read(IconName& icon, const Json& json, ContentReader*);
    static Json Write(const IconName& icon) { return icon.name; }
};

}  // namespace Vorlen::inline Engine
