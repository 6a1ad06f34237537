#pragma once

#include "data/SharedData/Config/BuildingUpgrade.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

/// A level that the player or the headquarters must reach first.
class BuildingUpgradeRequirement final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void SetUp(const LevelRequirement& requirement);

private:
    Handle<TextL10nWrapper> levelNeeded;
    Handle<TextL10nWrapper> typeName;
};

}  // namespace Vorlen::UI
