#include "play/support/SideColours.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Vorlen::Testing {

namespace {

/// 1 for a deep red, -1 for a deep blue. Deep hues only, so that a gold, teal or sky backdrop counts for neither.
int Lean(Color color) {
    if (color.r > 2 * color.g && color.r > 2 * color.b) return 1;
    if (color.b > 2 * color.r && color.b > 1.2f * color.g) return -1;
    return 0;
}

}  // namespace

std::string_view SideOf(Color color) {
    const int lean = Lean(color);
    return lean > 0 ? "red" : lean < 0 ? "blue" : "neither";
}

std::string_view SideOf(const Sprite& picture) {
    const Texture& texture = *picture.GetTexture();
    int lean = 0;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) lean += Lean(texture.GetPixel(x, y));
    }
    return lean > 0 ? "red" : lean < 0 ? "blue" : "neither";
}

std::string_view SideOfModel(const SceneObject& model) {
    int lean = 0;
    for (const MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        for (const auto& material : renderer->Materials()) {
            if (material) lean += Lean(material->GetColor("_TeamColor", {0.5f, 0.5f, 0.5f, 1}));
        }
    }
    return lean > 0 ? "red" : lean < 0 ? "blue" : "neither";
}

}  // namespace Vorlen::Testing
