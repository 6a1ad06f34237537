/*
 * Adds the mesh to a view at its object's place, once for each material.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/View.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(MeshRenderer);

void MeshRenderer::AddTo(View& view) {
    if (!mesh) return;
    const Matrix4 model = GetObject().LocalToWorld();
    // Only an empty list falls back to the plain surface. Null entries are skipped, so a list of
    // nothing but nulls shows nothing.
    if (materials.empty()) view.AddMesh(mesh, model, {});
    for (const auto& material : materials) {
        if (material) view.AddMesh(mesh, model, Surface::Of(*material));
    }
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", mesh);
    fields.Add("materials", materials);
}

}  // namespace Vorlen::inline Engine
