/*
 * Shows the units of a barrack as a set of portraits and fades the whole group. Init gives each
 * link a slot and hides the slots of empty links, while SetVisible only stores a goal alpha.
 * OnUpdate then moves the group towards that goal, so visibility changes over several frames and
 * independently of the units shown.
 */
#include "ui/Windows/Fort/HudBarrackSlotSet.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/Unit.h"
#include "ui/Helpers/Fade.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(HudBarrackSlot);
VORLEN_COMPONENT(HudBarrackSlotSet);

void HudBarrackSlot::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("unitIconImage", unitIconImage);
}

void HudBarrackSlot::SetUp(const LinkToUnit& linkToUnit) {
    const auto& unit = Services::ConfigManager().GetUnit(linkToUnit);
    unitIconImage->GetObject().SetActive(true);
    // A link without a config clears the sprite, so a reused slot can't keep the portrait of its
    // previous unit.
    unitIconImage->SetSprite(unit ? unit->cardIcon : nullptr);
}

void HudBarrackSlotSet::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("barrackSlotSet", barrackSlotSet);
    fields.Required("barrackSlotsGroup", barrackSlotsGroup);
    fields.Add("alphaChangeSpeed", alphaChangeSpeed);
}

void HudBarrackSlotSet::Init(const std::vector<LinkToUnit>& units) {
    barrackSlotSet->InitFrom<HudBarrackSlot>(units, [](HudBarrackSlot& slot, const LinkToUnit& unit) {
        slot.GetObject().SetActive(unit.HasValue());
        if (unit.HasValue()) slot.SetUp(unit);
    });
}

void HudBarrackSlotSet::OnUpdate() {
    FadeTowards(*barrackSlotsGroup, goalAlpha, alphaChangeSpeed);
}

}  // namespace Vorlen::UI
