#pragma once

#include <map>

#include "engine/canvas/Graphics/Painter.h"
#include "engine/canvas/Text/Font.h"

namespace Vorlen::inline Engine {

/// Draws glyphs from pictures made at their size on the screen, which keeps text sharp at any scale.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    /// Every page is white here.
    static constexpr Vector2 WhiteUv{1.0f / PageSize, 1.0f / PageSize};

    static GlyphAtlas& Shared();

    std::shared_ptr<const Texture> CurrentPage() const { return page; }

    /// `pen` is on the baseline; it and `size` are in the painter's units.
    void Draw(const Painter& painter, const Font& font, uint32_t glyph, float size, Vector2 pen, Color color);

private:
    struct Key {
        const Font* font;
        uint32_t glyph;
        float pixelSize;
        float shift;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        std::shared_ptr<const Texture> page;
        Rect uv;
        Rect box;  ///< In pixels from the pen.
    };

    GlyphAtlas() { StartPage(); }

    const Entry& Find(const Key& key);
    glm::ivec2 Reserve(glm::ivec2 size);
    void StartPage();

    std::map<Key, Entry> entries;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    glm::ivec2 cursor;
    int shelfHeight = 0;
};

}  // namespace Vorlen::inline Engine
