#pragma once

#include "core/Interfaces/IBattleDecisionMaker.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/BattleStartData.h"
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "engine/base/VectorInt.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class IBattleUnit;
}

namespace Vorlen::Battle {

class DecisionMakerAbilities;

/// Plays one side's unit cards: the computer opponent, or the player's autoplay. It gives the same commands as a
/// player, so its moves are in the replay record.
class BattleDecisionMaker final : public Component, public IBattleDecisionMaker {
public:
    using BehaviourType = BattleDecisionMakerConfig::BehaviourType;

    BattleDecisionMaker();
    ~BattleDecisionMaker() override;

    void Init(IBattleTracker& tracker, IBundlesManager& bundlesManager,
              std::shared_ptr<const BattleDecisionMakerConfig> tuning, BattleDecisionMakerState initState,
              Factions side, const BattleParticipantData& participantData) override;

    IStatefulEvent<BattleDecisionMakerState>& State() { return state; }
    BehaviourType Behaviour() const { return behaviour; }

private:
    using Group = std::shared_ptr<const UnitGroup>;

    struct DeckUnit {
        LinkToUnit link;
        int spawnCost;
    };

    /// The bounds of a deployment's x, as they go to the roll; on the right side `from` is the greater.
    struct Band {
        int from;
        int to;
    };

    void OnDestroy() override;
    void OnBattleHudReady(bool isReady);
    void OnTimerTickChanged(int tickNumber);

    BehaviourType ChooseBehaviour(int tickNumber) const;
    void TrySpawnSomething();
    /// `usableOnly` leaves out what the side has no energy or room for.
    void TrySpawnUnit(const UnitGroup& group, bool usableOnly);
    const DeckUnit* ChooseRarestUnit(const UnitGroup& group, bool usableOnly) const;
    std::optional<Vector3> FindSpawnPoint(const LinkToUnit& unit);
    Band ChooseBand(int range) const;
    int ChooseRow();
    int RandomWeighted(std::vector<int>& weights) const;

    int UnitsOfGroupOnField(const UnitGroup& group) const;
    /// The x of the side's unit that stands nearest to its opponent, among those that the analysis considers.
    std::optional<int> FindFrontX(Factions side) const;
    int GetUnitAreaIndex(IBattleUnit& unit) const;
    int GetRangeForUnit(const LinkToUnit& unit) const;

    IBattleTracker* battleTracker = nullptr;
    std::shared_ptr<const BattleDecisionMakerConfig> config;
    Factions faction{};
    std::vector<DeckUnit> deckUnits;
    Group unitsImpactingBehaviour;
    Group cannonFodder;
    Group specialists;
    std::vector<std::pair<Group, int>> ranges;
    RectInt battleArea;
    int battleDurationTicks = 0;
    int rowHeight = 1;  ///< The field is cut along z into rows of this many cells.

    StatefulEventInt<BattleDecisionMakerState> state{BattleDecisionMakerState::Disabled};
    IStatefulEvent<bool>* interactingWithCards = nullptr;
    BehaviourType behaviour = BehaviourType::None;
    int unitSpawnCooldownEndTick = 0;
    int behaviourChangeCooldownEndTick = 0;
    std::unique_ptr<DecisionMakerAbilities> decisionMakerAbilities;

    // Taken afresh for each step.
    std::vector<IBattleUnit*> allUnits;
    std::vector<IBattleUnit*> ownUnits;
    IBattleUnit* gorlass = nullptr;
    std::vector<int> deployAreaValues;  ///< One for each row.
};

}  // namespace Vorlen::Battle
