/*
 * Holds the state of one battle at a time in optionals whose presence tells the stage:
 * currentBattleArgs between the server's reply and FinishBattle, finishedBattle from the report
 * until ClearBattleData. Experience totals from the server feed the cached gain, which is cleared
 * separately from the battle.
 */
#pragma once

#include "core/Interfaces/IProfileBattle.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class IServerProfileAPI;
}

namespace Vorlen::Meta {

/// Follows a battle from its registration to its report, and keeps the ladder opponents last offered.
class ProfileBattle final : public Component, public IProfileBattle {
public:
    void Init(IServerProfileAPI& server);

    IPromise<BattleArguments> RegisterBattle(const BattleStartData& startData) override;
    IPromise<BattleResult> FinishBattle(const Data::BattleTotalData& battleTotalData) override;
    void RegisterBattleLocally(const BattleStartData& startData) override;
    void FinishBattleLocally(const Data::BattleTotalData& battleTotalData) override;

    const std::optional<Data::BattleTotalData>& BattleTotalData() const override { return finishedBattle; }
    void ClearBattleData() override;
    uint32_t CachedBattleExp() const override { return cachedBattleExp; }
    void ClearCachedBattleExp() override { cachedBattleExp = 0; }

    IPromise<PvpOpponentsList> GetEnemies(bool paidRefresh) override;

private:
    void UpdateExperience(uint32_t experience);

    IServerProfileAPI* serverAPI = nullptr;
    std::optional<BattleArguments> currentBattleArgs;
    std::optional<Data::BattleTotalData> finishedBattle;
    // Empty after a login or a finished battle, which makes the next GetEnemies ask the server.
    std::optional<PvpOpponentsList> currentPvpOpponentsList;
    uint32_t userExperience = 0;
    // The total that the gain is measured from; it follows userExperience while no finished battle
    // is held.
    uint32_t userExperienceBeforeBattle = 0;
    uint32_t cachedBattleExp = 0;
};

}  // namespace Vorlen::Meta
