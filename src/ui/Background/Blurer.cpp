/*
 * Spreads a blur over several frames: Blur sets up the textures and the count and enables the
 * component, which disables itself when the count runs out.
 */
#include "ui/Background/Blurer.h"

#include "engine/render/Graphics.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(Blurer);

void Blurer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("blurMaterial", blurMaterial);
    fields.Required("blurIterations", blurIterations);
}

void Blurer::Blur(std::shared_ptr<const Texture> target) {
    const auto& temp = tempRenderTexture;
    // The helper texture is kept between blurs and made anew only when the size differs.
    if (!temp || temp->Width() != target->Width() || temp->Height() != target->Height()) {
        tempRenderTexture = Texture::Target("blur", target->Width(), target->Height());
    }
    sourceRenderTexture = std::move(target);
    blurIterationsToDo = blurIterations;
    SetEnabled(true);
}

void Blurer::OnUpdate() {
    // With blurIterations at 3, three updates blur and the fourth switches the component off.
    if (blurIterationsToDo-- <= 0) return SetEnabled(false);
    Graphics::Current().Blit(sourceRenderTexture, tempRenderTexture, blurMaterial.get());
    // The second pass brings the result back into the target.
    Graphics::Current().Blit(tempRenderTexture, sourceRenderTexture, blurMaterial.get());
}

}  // namespace Vorlen::UI
