/*
 * Opens typefaces through FreeType and reads glyph measures and pictures from them. Measures are
 * taken in the font's own units and divided by its em, so they do not depend on the size that
 * Rasterize last set on the shared face. Rasterize sets its size on every call for the same
 * reason.
 */
#include "engine/canvas/Text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace Vorlen::inline Engine {

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

/// It stays open, with its fonts, for as long as the program runs.
FT_Library Library() {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0) throw std::runtime_error("Can't start FreeType");
    return library;
}

}  // namespace

const Font& Font::Regular() {
    static const Font font("lato/Lato-Semibold.ttf");
    return font;
}

const Font& Font::Bold() {
    static const Font font("lato/Lato-Black.ttf");
    return font;
}

const Font& Font::Icons() {
    static const Font font("materialdesignicons-webfont/materialdesignicons-webfont.ttf");
    return font;
}

Font::Font(const std::string& file) {
    const std::string path = "/usr/share/fonts/truetype/" + file;
    if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0) throw std::runtime_error("Can't open the font " + path);
}

uint32_t Font::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

uint32_t Font::GlyphNamed(const std::string& name) const {
    return FT_Get_Name_Index(face, name.c_str());
}

float Font::Advance(uint32_t glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    // An advance of 1100 in an em of 2000 gives 0.55, or 11 pixels at size 20.
    return static_cast<float>(advance) / face->units_per_EM;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

float Font::Middle() const {
    // The descender is negative below the baseline, so the sum is twice the middle: 1900 and -500
    // in an em of 2000 give 0.35.
    return static_cast<float>(face->ascender + face->descender) / 2 / face->units_per_EM;
}

GlyphPicture Font::Rasterize(uint32_t glyph, float pixelSize, float shift) const {
    // At 72 dots per inch a point is a pixel, and a width of 0 means the same as the height.
    FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * Subpixels), 72, 72);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // The outline has to move before it is rendered; a shift of 0.5 is 32 subpixels.
    FT_Outline_Translate(&face->glyph->outline, RoundToInt(shift * Subpixels), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphPicture picture{glm::ivec2(bitmap.width, bitmap.rows)};
    // FreeType gives the top edge above the baseline: a top of 12 with 15 rows puts the bottom at
    // -3.
    picture.offset = {face->glyph->bitmap_left, face->glyph->bitmap_top - picture.size.y};
    for (int row = picture.size.y - 1; row >= 0; --row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so only the visible
        // bytes are copied. A blank glyph leaves the coverage empty.
        const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + picture.size.x);
    }
    return picture;
}

void Codec<IconName>::Read(IconName& icon, const Json& json, ContentReader*) {
    icon = {};
    if (json.IsNull()) return;
    icon = {json.AsText(), Font::Icons().GlyphNamed(json.AsText())};
    // Null returns earlier, so no icon is valid while an unknown name fails.
    if (icon.glyph == 0) json.Fail("there is no icon '" + icon.name + "'");
}

}  // namespace Vorlen::inline Engine
