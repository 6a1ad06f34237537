#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// A building's picture, with its name as the tooltip.
class BuildingIcon final : public ElementBase, public ITooltipTextProvider {
public:
    void Describe(Fields& fields) override;
    void Init(const LinkToUnit& building, uint32_t level);

    std::string GetTooltipText() const override;

private:
    Handle<Image> icon;

    LinkToUnit link;
};

}  // namespace Vorlen::UI
