#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Portraits/UnitFacts.h"

namespace Vorlen::UI {

/// A picture of a unit that names it in a tooltip.
class UnitPicture : public ElementBase, public ITooltipTextProvider {
public:
    std::string GetTooltipText() const final { return UnitFacts::Name(link); }

protected:
    LinkToUnit link;
};

}  // namespace Vorlen::UI
