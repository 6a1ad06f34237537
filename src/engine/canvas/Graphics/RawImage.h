#pragma once

#include "engine/canvas/Graphics/Graphic.h"

namespace Vorlen::inline Engine {

class Texture;

/// A texture stretched over its rectangle, such as one that a camera draws into.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<const Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<const Texture> newTexture) { texture = std::move(newTexture); }

private:
    void Draw(const Painter& painter, const Rect& rect) const override;

    std::shared_ptr<const Texture> texture;
};

}  // namespace Vorlen::inline Engine
