/*
 * Gives the view a flat patch as a center and two half axes, built from the object's matrix.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/View.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(BlobShadow);

void BlobShadow::AddTo(View& view) {
    constexpr Vector3 Level{1, 0, 1};
    // Columns 0 and 2 carry rotation and scale, column 3 the position; `Level` zeroes their
    // heights, putting the patch at y = 0.
    const Matrix4 model = GetObject().LocalToWorld();
    const Vector3 center = Vector3(model[3]) * Level + view.lighting.ShadowShift(height);
    view.AddShadow(center, Vector3(model[0]) * Level * (size.x / 2), Vector3(model[2]) * Level * (size.y / 2), color);
}

void BlobShadow::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("size", size);
    fields.Add("height", height);
    fields.Add("color", color);
}

}  // namespace Vorlen::inline Engine
