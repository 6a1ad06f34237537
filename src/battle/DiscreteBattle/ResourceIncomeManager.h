#pragma once

#include "core/Interfaces/IBattleIncomeManager.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/DeferredSpawn.h"
#include "data/SharedData/Config/Card.h"

namespace Vorlen::inline Data {
struct CardGenerator;
struct GameSettingsBattle;
}  // namespace Vorlen::inline Data

namespace Vorlen::Battle {

class BattleTracker;

/// Lays out at set-up every timed card that a side will receive, and then shows which comes next. The tracker hands
/// them out.
class ResourceIncomeManager final : public Object, public IBattleIncomeManager {
public:
    ResourceIncomeManager(BattleTracker& battleTracker, const CardGenerator& cardGenerator, Factions faction);

    IStatefulEvent<std::shared_ptr<const Card>>& NextCard() override { return nextCard; }
    IStatefulEvent<float>& NextCardProgress() override { return nextCardProgress; }
    const std::vector<DeferredIncome>& GetAllIncomes() const { return incomesAll; }

private:
    void GenerateQueue(const CardGenerator& cardGenerator, Factions faction);
    void SetNextCard(bool afterCooldown);
    void FollowTime(float battleTime);

    BattleTracker& battleTracker;
    const GameSettingsBattle& settingsBattle;
    const float cardGenTime;  ///< Seconds.
    std::vector<DeferredIncome> incomesAll;
    size_t head = 0;  ///< The income that is shown.
    StatefulEventInt<std::shared_ptr<const Card>> nextCard;
    StatefulEventInt<float> nextCardProgress;
};

}  // namespace Vorlen::Battle
