/*
 * Describes the fields common to graphics and, in `Paint`, settles the material on a private copy
 * of the painter before the subclass draws.
 */
#include "engine/canvas/Graphics/Graphic.h"

#include "engine/canvas/Graphics/Painter.h"

namespace Vorlen::inline Engine {

void Graphic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("color", color);
    fields.Add("material", material);
    fields.Add("raycastTarget", raycastTarget);
}

void Graphic::Paint(Painter painter) const {
    std::shared_ptr<const Material> used = material;
    if (auto* modifier = used ? GetComponent<IMaterialModifier>() : nullptr) used = modifier->GetModifiedMaterial(used);

    // Grayscale becomes a gray amount, the stronger of this one and the inherited one, and the
    // inherited material stays.
    if (used && used->GetShader() == Shader::Grayscale) {
        painter.style.gray = std::max(painter.style.gray, used->GetFloat("_GrayAmount"));
    } else {
        painter.style.material = used;
    }
    Draw(painter, GetRect().LocalRect());
}

}  // namespace Vorlen::inline Engine
