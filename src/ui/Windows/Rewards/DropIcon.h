#pragma once

#include "data/SharedData/DTO/Drop.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// A drop as a small picture with its count.
class DropIcon final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void Init(const Drop& drop);
    void ShowVFX();

private:
    Handle<Image> iconImage;
    Handle<Text> countLabel;
    Handle<Image> lootBoxImage;  ///< Takes the place of the other two for a loot box.
    Handle<SceneObject> sparkVfx;
};

}  // namespace Vorlen::UI
