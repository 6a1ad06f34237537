/*
 * Keeps a local list of ability cards, filled one card at a time by server updates and keyed by
 * linkToCard, from which the lookups return copies.
 */
#include "meta/ProfileManager/ProfileAbilities.h"

#include "core/Interfaces/IServerProfileAPI.h"
#include "meta/ProfileManager/RecordLists.h"

namespace Vorlen::Meta {

void ProfileAbilities::Init(IServerProfileAPI& server) {
    server.OnAbilityCardUpdate.Add(this, &ProfileAbilities::UpdateAbility);
}

void ProfileAbilities::UpdateAbility(const AbilityCardState& state) {
    ReplaceOrAppend(abilities, state, &AbilityCardState::linkToCard);
}

AbilityCardState ProfileAbilities::GetAbilityState(const LinkToCard& abilityLink) const {
    if (const auto* owned = FindBy(abilities, abilityLink, &AbilityCardState::linkToCard)) return *owned;
    Log::Error("Can't find ability in profile with id: {0}", abilityLink);
    // An unknown link is logged and answered with a placeholder, which is not added to the list.
    return {abilityLink, 0, 1};
}

std::vector<AbilityCardState> ProfileAbilities::GetAvailableAbilities() const {
    return Where(abilities, [](const AbilityCardState& ability) { return ability.count != 0; });
}

}  // namespace Vorlen::Meta
