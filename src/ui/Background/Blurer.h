#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// Blurs a target texture in place, a little in each frame.
class Blurer final : public Component {
public:
    void Describe(Fields& fields) override;

    void Blur(std::shared_ptr<const Texture> target);

private:
    void OnUpdate() override;

    std::shared_ptr<const Material> blurMaterial;
    int blurIterations = 0;

    std::shared_ptr<const Texture> sourceRenderTexture;
    std::shared_ptr<const Texture> tempRenderTexture;
    int blurIterationsToDo = 0;
};

}  // namespace Vorlen::UI
