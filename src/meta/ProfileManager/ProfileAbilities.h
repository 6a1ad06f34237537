#pragma once

#include "core/Interfaces/IProfileAbilities.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class IServerProfileAPI;
}

namespace Vorlen::Meta {

/// Mirrors the player's ability cards.
class ProfileAbilities final : public Component, public IProfileAbilities {
public:
    void Init(IServerProfileAPI& server);
    void Clear() { abilities.clear(); }

    AbilityCardState GetAbilityState(const LinkToCard& abilityLink) const override;
    /// The cards of which the player has at least one.
    std::vector<AbilityCardState> GetAvailableAbilities() const;

private:
    void UpdateAbility(const AbilityCardState& state);

    std::vector<AbilityCardState> abilities;
};

}  // namespace Vorlen::Meta
