/*
 * Fills an icon with a unit's picture, level and, where the optional parts are attached, its name,
 * medal colour and maximum mark.
 */
#include "ui/Windows/Portraits/UnitStateIcon.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitStateIcon);

void UnitStateIcon::Describe(Fields& fields) {
    UnitPicture::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("levelText", levelText);
    fields.Add("nameText", nameText);
    fields.Add("maxLevelUnderlay", maxLevelUnderlay);
    fields.Add("medal", medal);
    fields.Add("ownMedalColor", ownMedalColor);
    fields.Add("enemyMedalColor", enemyMedalColor);
}

void UnitStateIcon::Init(const UnitState& state, Factions side) {
    const auto record = Services::BundlesManager().GetByLink<Unit>(state.linkToUnit);
    // Returns before the link is set, so the tooltip keeps naming the earlier unit. Nothing here
    // activates the object again for a later unit.
    if (!record) return GetObject().SetActive(false);

    link = state.linkToUnit;
    icon->SetSprite(InColoursOf(side, *record, record->shopIcon));
    // The medal follows the side alone, whereas the picture falls back to the unit's own when
    // there is no enemy version.
    if (medal) medal->SetColor(side == Factions::Right ? enemyMedalColor : ownMedalColor);
    levelText->SetText(std::to_string(UnitFacts::ShownLevel(link, state.level)));
    if (nameText) nameText->SetText(UnitFacts::Name(link));
    if (maxLevelUnderlay) maxLevelUnderlay->SetActive(UnitFacts::IsAtMaxLevel(state));
}

}  // namespace Vorlen::UI
