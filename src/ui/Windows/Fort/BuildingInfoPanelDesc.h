/*
 * Declares the panel that shows a building's texts and figures; SetUp refills it whole from the
 * data passed in, and no copy of that data is kept.
 */
#pragma once

#include "data/SharedData/DTO/FortBuildingData.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// A building's description and its present figures.
class BuildingInfoPanelDesc final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetUp(const FortBuildingData& building);

private:
    Handle<TextL10nWrapper> levelText;
    Handle<TextL10nWrapper> descriptionText;
    Handle<ElementSet> statListSet;
};

}  // namespace Vorlen::UI
