#pragma once

#include "core/Promises/Deferred.h"
#include "engine/canvas/Graphics/RawImage.h"

namespace Vorlen::UI {

/// A texture that covers its parent and fades in and out, in real time.
class TextureImagePlus final : public RawImage {
public:
    void Describe(Fields& fields) override;

    IPromise<> ApplyTexture(std::shared_ptr<const Texture> shown);
    void ShowNow(std::shared_ptr<const Texture> shown);
    IPromise<> Hide();
    void HideNow();

    /// A fade that is running turns to the new target, and keeps its promise.
    IPromise<> AnimateAlphaTo(float alphaTarget);

private:
    void OnUpdate() override;

    float animationSpeed = 3;  ///< Opacity a second.

    float animateTo = 1;
    Deferred<> completePromise;
};

}  // namespace Vorlen::UI
