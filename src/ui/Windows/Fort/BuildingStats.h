#pragma once

#include "core/Interfaces/ITooltipTextProvider.h"
#include "data/SharedData/Config/GameSettingsFort.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// One basic figure of a building.
class BuildingStatIcon final : public ElementBase, public ITooltipTextProvider {
public:
    void Describe(Fields& fields) override;
    void SetUp(const GameSettingsFort::BasicBuildingStatIcon& icon, const Unit& building);

    std::string GetTooltipText() const override;

private:
    Handle<Image> iconImage;
    Handle<Text> statText;

    std::string tooltip;  ///< A key.
};

/// The figures that the shop shows for a type of building.
class BuildingStats final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void SetUp(const Unit& building);

private:
    Handle<ElementSet> statsSet;
};

}  // namespace Vorlen::UI
