#pragma once

#include "core/Interfaces/IProfileDailyBattles.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class IBundlesManager;
class IProfileQuests;
}  // namespace Vorlen::inline Core

namespace Vorlen::Meta {

/// Picks the daily battles out of the player's quests.
class ProfileDailyBattles final : public Component, public IProfileDailyBattles {
public:
    void Init(IBundlesManager& bundles, IProfileQuests& quests);

    std::vector<LinkToQuest> GetDailyBattleQuests() const override;
    uint64_t GetRefreshTime() const override;

private:
    IBundlesManager* bundlesManager = nullptr;
    IProfileQuests* profileQuests = nullptr;
};

}  // namespace Vorlen::Meta
