#pragma once

#include "data/SharedData/Config/Unit.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

class TooltipTrigger;

/// A row that announces a skill or a perk which an upgrade brings.
class UnlockableInfo final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void SetUp(const Unit::PerkConfig& perk);
    void SetUp(const Unit::SkillConfig& skill);

private:
    Handle<Text> descriptionLabel;
    Handle<TooltipTrigger> tooltipTrigger;
};

}  // namespace Vorlen::UI
