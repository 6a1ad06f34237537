#pragma once

#include "engine/canvas/Graphics/Graphic.h"
#include "engine/canvas/Text/Font.h"
#include "engine/render/Sprite.h"

namespace Vorlen::inline Engine {

/// The side from which a partly filled image is shown.
VORLEN_ENUM(FillOrigin, uint8_t, Left, Bottom);

/// A sprite or else an icon of the icon font, tinted, as large as fits its rectangle. With neither it shows nothing.
class Image : public Graphic {
public:
    using Graphic::Graphic;
    Image() = default;

    void Describe(Fields& fields) override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> newSprite) { sprite = std::move(newSprite); }

    /// From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

protected:
    void Draw(const Painter& painter, const Rect& rect) const override;
    void DrawIcon(const Painter& painter, const Rect& rect) const;
    /// The part of `whole` that the fill amount shows.
    Rect Filled(const Rect& whole) const;

private:
    std::shared_ptr<const Sprite> sprite;
    IconName icon;
    bool stretch = false;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
};

}  // namespace Vorlen::inline Engine
