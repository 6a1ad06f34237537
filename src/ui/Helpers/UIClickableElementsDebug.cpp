/*
 * Hooks a drawing callback into the overlay and, while the showing flag is set, walks the graphics
 * below this object, lays a half-transparent quad over the enabled raycast targets and writes the
 * object's name on it glyph by glyph. The frame update switches the flag by key. Releasing the key
 * also forgets the colours, so the next press picks new ones.
 */
#include <map>

#include "engine/base/Random.h"
#include "engine/canvas/Graphics/Graphic.h"
#include "engine/canvas/Text/GlyphAtlas.h"
#include "engine/canvas/Text/Paragraph.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

namespace Vorlen::UI {

/// A developer's aid: paints and names every graphic below it that catches touches, while the key C is held.
class UIClickableElementsDebug final : public Component {
    static constexpr Color LabelColor{1, 0, 1};
    static constexpr float LabelSize = 24;

    void OnStart() override { Graphics::Current().OnOverlay.Add(this, &UIClickableElementsDebug::Draw); }

    void OnUpdate() override {
        if (Input::Current().WasPressed(Key::C)) showing = true;
        if (Input::Current().WasReleased(Key::C)) {
            showing = false;
            clickableColors.clear();
        }
    }

    void Draw(const Camera* camera, DrawList* list) {
        // The callback stays registered while the component is disabled, so that is tested here.
        // Calls that come with a camera are skipped.
        if (camera || !showing || !IsActiveAndEnabled()) return;
        const Painter painter{list};
        for (const Graphic* graphic : GetComponentsInChildren<Graphic>()) {
            if (!graphic->IsEnabled() || !graphic->IsRaycastTarget()) continue;
            const Color fresh{Random::Value(), Random::Value(), Random::Value(), 0.5f};
            const Rect rect = graphic->GetRect().ScreenRect();
            // The map keeps the colour from the first frame, so a graphic does not flicker
            // although a fresh colour is rolled each time.
            painter.AddQuad(rect, {}, clickableColors.try_emplace(graphic, fresh).first->second, nullptr);

            const Paragraph name(graphic->GetObject().Name(), false);
            Vector2 pen(rect.x, rect.Max().y - LabelSize);
            for (const Paragraph::Glyph& glyph : name.Glyphs()) {
                GlyphAtlas::Shared().Draw(painter, *glyph.font, glyph.index, LabelSize, pen, LabelColor);
                // The advance is a share of the font size: 0.5 moves the pen by 12.
                pen.x += glyph.advance * LabelSize;
            }
        }
    }

    bool showing = true;
    // The pointers serve as keys and are not followed through the map.
    std::map<const Graphic*, Color> clickableColors;
};

VORLEN_COMPONENT(UIClickableElementsDebug);

}  // namespace Vorlen::UI
