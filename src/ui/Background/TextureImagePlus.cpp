/*
 * Shows a texture whose opacity moves towards a target in OnUpdate, which settles one promise
 * shared by all who wait for the running fade. Hiding ends by dropping the texture and
 * deactivating the object; any later fade activates it again.
 */
#include "ui/Background/TextureImagePlus.h"

#include "engine/canvas/Layout/AspectRatioFitter.h"
#include "engine/render/Texture.h"
#include "engine/scene/GetOrAddComponent.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TextureImagePlus);

void TextureImagePlus::Describe(Fields& fields) {
    RawImage::Describe(fields);
    fields.Add("animationSpeed", animationSpeed);
}

IPromise<> TextureImagePlus::ApplyTexture(std::shared_ptr<const Texture> shown) {
    if (shown) {
        GetOrAddComponent<AspectRatioFitter>(GetObject())
            .SetRatio(static_cast<float>(shown->Width()) / shown->Height());
    }
    SetTexture(std::move(shown));
    return AnimateAlphaTo(1);
}

void TextureImagePlus::ShowNow(std::shared_ptr<const Texture> shown) {
    // Full opacity is set first, so the fade that ApplyTexture starts is already at its target.
    SetAlpha(1);
    ApplyTexture(std::move(shown));
}

IPromise<> TextureImagePlus::Hide() {
    return AnimateAlphaTo(0).Done(this, &TextureImagePlus::HideNow);
}

void TextureImagePlus::HideNow() {
    SetTexture(nullptr);
    GetObject().SetActive(false);
}

IPromise<> TextureImagePlus::AnimateAlphaTo(float alphaTarget) {
    if (!completePromise) completePromise = Deferred<>::GetFromPool();
    animateTo = alphaTarget;
    GetObject().SetActive(true);
    return completePromise;
}

void TextureImagePlus::OnUpdate() {
    if (!completePromise) return;
    // At a speed of 3, a full fade takes a third of a second.
    SetAlpha(MoveTowards(GetColor().a, animateTo, static_cast<float>(Time::UnscaledDelta()) * animationSpeed));
    // The member is emptied before resolving, so a handler that starts another fade gets a new
    // promise.
    if (GetColor().a == animateTo) std::exchange(completePromise, {}).Resolve();
}

}  // namespace Vorlen::UI
