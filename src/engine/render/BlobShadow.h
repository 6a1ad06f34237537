#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

namespace Vorlen::inline Engine {

/// A soft dark patch on the level ground below its object, pushed away from the sun.
class BlobShadow final : public Renderer {
public:
    void AddTo(View& view) override;
    void Describe(Fields& fields) override;

private:
    Vector2 size{1};   ///< Along the object's x and z.
    float height = 0;  ///< Of the middle of what casts it.
    Color color{0, 0, 0, 0.4f};
};

}  // namespace Vorlen::inline Engine
