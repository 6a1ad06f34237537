/*
 * Answers questions about a unit by looking them up on each call in the content, the configuration
 * and the player's profile, and keeps no state of its own. The level functions need a unit that
 * has a level table.
 */
#include "ui/Windows/Portraits/UnitFacts.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "engine/base/Log.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI::UnitFacts {

std::shared_ptr<const Unit> Record(const UnitState& state) {
    auto record = Services::BundlesManager().GetByLink<Unit>(state.linkToUnit);
    if (!record) Log::Error("Can't find UnitFull config for {0}", state.ToString());
    return record;
}

std::string Name(const LinkToUnit& unit) {
    return Localized(Unit::GetKeyName(unit));
}

// The reference leads into the settings themselves and is not a copy, so it must not outlive them.
const std::vector<GameSettingsUI::UnitParameterIcon>& ParametersToShow(const Unit& unit) {
    const GameSettingsUI& settings = *Services::ConfigManager().GameSettings()->ui;
    return unit.unitType == UnitType::Gorlass ? settings.gorlassParametersToShow : settings.unitParametersToShow;
}

std::vector<UnitState> OwnedOfSameKind(const LinkToUnit& unit) {
    const IProfileUnits& owned = Services::ProfileManager().Units();
    return IsGorlass(unit) ? owned.GetAvailableGorlasses() : owned.GetAvailableUnits();
}

// A unit without a record counts as no Gorlass, so OwnedOfSameKind answers with the available
// units for it.
bool IsGorlass(const LinkToUnit& unit) {
    const auto record = Services::BundlesManager().GetByLink<Unit>(unit);
    return record && record->isGorlass;
}

uint32_t MaxLevel(const LinkToUnit& unit) {
    return Services::ConfigManager().GetUnitLevels(unit)->GetMaxAvailableLevel();
}

// A level above the table's maximum counts as being at the maximum too.
bool IsAtMaxLevel(const UnitState& state) {
    return state.level >= MaxLevel(state.linkToUnit);
}

// With an offset of 10, level 3 is shown as 13.
int32_t ShownLevel(const LinkToUnit& unit, uint32_t level) {
    return Services::ConfigManager().GetUnitLevels(unit)->visualLevelOffset + static_cast<int32_t>(level);
}

// The cost is stored with the level it leads to: a unit at level 4 reads the entry of level 5.
// IsAtMaxLevel tells beforehand whether there is such an entry.
int32_t CardsForNextLevel(const UnitState& state) {
    return Services::ConfigManager().GetUnitLevels(state.linkToUnit)->GetLevel(state.level + 1).costCards;
}

}  // namespace Vorlen::UI::UnitFacts
