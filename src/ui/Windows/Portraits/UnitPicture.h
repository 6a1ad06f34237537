#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Portraits/UnitFacts.h"

namespace Vorlen::UI {

/// A picture of a unit that names it in a tooltip.
class UnitPicture : public ElementBase, public ITooltipTextProvider {
public:
    std::string GetTooltipText() const final { return UnitFacts::Name(link); }

protected:
    /// The unit's picture in the colours of the side that it stands for: the enemy's where the content has them.
    static std::shared_ptr<const Sprite> InColoursOf(Factions side, const Unit& record,
                                                     std::shared_ptr<const Sprite> own) {
        return side == Factions::Right && record.enemyInfoIcon ? record.enemyInfoIcon : own;
    }

    LinkToUnit link;
};

}  // namespace Vorlen::UI
