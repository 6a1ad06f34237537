#pragma once

#include <memory>

#include "data/SharedData/Battle/BattleEnums.h"

namespace Vorlen::inline Data {
struct BattleDecisionMakerConfig;
struct BattleParticipantData;
}  // namespace Vorlen::inline Data

namespace Vorlen::inline Core {

class IBattleTracker;
class IBundlesManager;

/// A computer player. Bind it after navigation is set up and before the battle starts; it then acts on the ticks.
class IBattleDecisionMaker {
public:
    virtual ~IBattleDecisionMaker() = default;

    virtual void Init(IBattleTracker& battleTracker, IBundlesManager& bundlesManager,
                      std::shared_ptr<const BattleDecisionMakerConfig> config, BattleDecisionMakerState initState,
                      Factions faction, const BattleParticipantData& participantData) = 0;
};

}  // namespace Vorlen::inline Core
