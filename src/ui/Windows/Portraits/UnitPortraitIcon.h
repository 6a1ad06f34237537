#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Portraits/UnitPersonalizer.h"
#include "ui/Windows/Portraits/UnitPicture.h"

namespace Vorlen::UI {

/// A unit's card with its level, which can't be chosen.
class UnitPortraitIcon final : public UnitPicture, public UnitPersonalizer {
public:
    void Describe(Fields& fields) override;

    /// Its object takes the unit's id as its name.
    void Init(const UnitState& state);

private:
    Handle<Image> unitImage;
    Handle<TextL10nWrapper> level;
};

}  // namespace Vorlen::UI
