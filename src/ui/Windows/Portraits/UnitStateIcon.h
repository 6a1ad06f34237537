#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Portraits/UnitPicture.h"

namespace Vorlen::UI {

/// A unit with its level as a bare number, in the colours of the side that it stands for.
class UnitStateIcon final : public UnitPicture {
public:
    void Describe(Fields& fields) override;

    /// Hides itself for a unit that the content lacks.
    void Init(const UnitState& state, Factions side = Factions::Left);

private:
    Handle<Image> icon;
    Handle<Text> levelText;
    Handle<Text> nameText;
    Handle<SceneObject> maxLevelUnderlay;
    Handle<Graphic> medal;
    Color ownMedalColor;
    Color enemyMedalColor;
};

}  // namespace Vorlen::UI
