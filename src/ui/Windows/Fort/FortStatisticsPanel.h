#pragma once

#include <map>

#include "data/SharedData/Config/GameSettingsUI.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "engine/canvas/Graphics/Image.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// How many buildings of one type a fort has.
class BuildingStatisticLine final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void SetData(const GameSettingsUI::UnitTypeIcon& unitTypeIcon, uint32_t buildingsCount);

private:
    Handle<Image> buildingIcon;
    Handle<TextL10nWrapper> buildingNameLabel;
    Handle<Text> buildingCountLabel;
};

/// Sums a fort up by type of building. Its lines are the `ElementSet` on its own object.
class FortStatisticsPanel final : public ElementBase {
public:
    using Icons = std::vector<GameSettingsUI::UnitTypeIcon>;

    /// The types of the game's settings.
    static const Icons& DefaultIcons();

    /// With the id of a fort in the content.
    void SetUp(const std::string& fortSave, const Icons& enemyFortInfoToShow = DefaultIcons());
    void SetUp(const std::vector<FortBuildingData>& buildings, const Icons& enemyFortInfoToShow = DefaultIcons());
    void SetUp(const std::map<LinkToUnit, uint32_t>& buildings, const Icons& enemyFortInfoToShow = DefaultIcons());
};

}  // namespace Vorlen::UI
