/*
 * Compares a unit at the top of its tier with the next tier, both at that tier's first level and
 * at its highest. SetUp keeps the given state, fills the icons, level numbers and price, and
 * builds one row per stat, while ShowNewSkill picks a single skill or perk to announce. A click on
 * the button buys nothing here: it raises OnTierUpgradeClick with the state from the latest SetUp.
 */
#include "ui/Windows/Army/UnitTierUpgradePanel.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "data/SharedData/Perk.h"
#include "data/SharedData/Skill.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Army/TierStatUpgradeView.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Stats/UnitStatsHelper.h"

namespace Vorlen::UI {

namespace {

// The next tier's icon, its starting stats and the choice of its new skill or perk all use this
// level, so they describe the same moment.
constexpr uint32_t LevelOfNewTier = 1;

/// The entry that is marked for this panel, or else the first. There must be one.
template <class Entry>
const Entry& Featured(const std::vector<Entry>& entries) {
    // The member pointer serves as the predicate. If the second and third entries are marked, the
    // second is taken; if none is, the first.
    const auto marked = std::ranges::find_if(entries, &Entry::showInTierUpgradePanel);
    return marked != entries.end() ? *marked : entries.front();
}

}  // namespace

VORLEN_COMPONENT(UnitTierUpgradePanel);

void UnitTierUpgradePanel::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("unlockNextTierButton", unlockNextTierButton);
    fields.Required("currentTierIcon", currentTierIcon);
    fields.Required("nextTierIcon", nextTierIcon);
    fields.Required("currentTierMaxLevel", currentTierMaxLevel);
    fields.Required("nextTierMaxLevel", nextTierMaxLevel);
    fields.Required("tierStatUpgradeSet", tierStatUpgradeSet);
    fields.Required("newSkillIcon", newSkillIcon);
    fields.Required("newSkillTitle", newSkillTitle);
    fields.Required("currentUnlockedTierLevel", currentUnlockedTierLevel);
}

void UnitTierUpgradePanel::OnCreate() {
    unlockNextTierButton->OnBuy.Add(this, [this] { OnTierUpgradeClick.Raise(unitState); });
}

void UnitTierUpgradePanel::SetUp(const UnitState& state) {
    using namespace UnitFacts;
    using namespace UnitStatsHelper;
    unitState = state;
    const IProfileUnits& owned = Services::ProfileManager().Units();
    const LinkToUnit& current = state.linkToUnit;
    const LinkToUnit next = owned.GetNextTierUnit(current);

    // Only the cost is looked up; the flag is fixed, as no count of cards has to be met for a
    // tier.
    unlockNextTierButton->Init(owned.GetNextTierUnlockCost(current), true);
    currentTierIcon->Init(state);
    nextTierIcon->Init(UnitState(next, LevelOfNewTier, 0));
    currentTierMaxLevel->SetText(std::to_string(ShownLevel(current, MaxLevel(current))));
    nextTierMaxLevel->SetText(std::to_string(ShownLevel(next, MaxLevel(next))));
    currentUnlockedTierLevel->SetText(std::to_string(ShownLevel(next, LevelOfNewTier)));

    // Taken at the maximum level, whatever level the given state has, so the rows show what the
    // tier change itself adds.
    const auto now = GetUnitConfig(current, MaxLevel(current));
    const auto atFirst = GetUnitConfig(next, LevelOfNewTier);
    const auto atLast = GetUnitConfig(next, MaxLevel(next));
    // With nothing to compare, the skill block is hidden and the rows of an earlier unit are
    // removed. The icons, price and level numbers above are already set by then.
    if (!now || !atFirst) {
        newSkillIcon->GetObject().Parent()->SetActive(false);
        return tierStatUpgradeSet->Clear();
    }

    ShowNewSkill(*atFirst);
    // The current tier's config decides which rows appear, so a stat that it does not list gets no
    // row, even if the next tier has it.
    tierStatUpgradeSet->InitFrom<TierStatUpgradeView>(ParametersToShow(*now), [&](auto& row, const auto& icon) {
        // The cast drops any fraction: 12.9 would reach the row as 12.
        const auto of = [&](const Unit& unit) { return static_cast<int>(GetParamFromUnit(icon.unitParameter, unit)); };
        row.Init(of(*now), of(*atFirst), of(*atLast), icon);
    });
}

void UnitTierUpgradePanel::ShowNewSkill(const Unit& nextTier) {
    const auto skills = nextTier.GetAvailableAtLevelSkills(LevelOfNewTier);
    const auto perks = nextTier.GetAvailableAtLevelPerks(LevelOfNewTier);
    // Set in both directions, because an earlier SetUp may have hidden the parent that holds the
    // icon.
    newSkillIcon->GetObject().Parent()->SetActive(!skills.empty() || !perks.empty());
    // Skills take precedence, and perks are considered only when there are none. The checks for
    // emptiness also meet the condition of Featured, which needs at least one entry.
    if (!skills.empty()) {
        newSkillIcon->SetSprite(Featured(skills).icon);
        newSkillTitle->SetText(Localized(Skill::GetKeyName(Featured(skills).linkToSkill)));
    } else if (!perks.empty()) {
        newSkillIcon->SetSprite(Featured(perks).icon);
        newSkillTitle->SetText(Localized(Perk::GetKeyName(Featured(perks).linkToPerk)));
    }
}

}  // namespace Vorlen::UI
