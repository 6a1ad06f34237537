#pragma once

#include "battle/DiscreteBattle/PlayerAbilities/BaseAbilityWithAOE.h"
#include "data/SharedData/Battle/BuffParams.h"

namespace Vorlen::Battle {

/// Keeps one buff on each unit for as long as it is inside.
class Red final : public BaseAbilityWithAOE {
public:
    void Describe(Fields& fields) override;
    void ProcessStart(int tickNumber) override;

private:
    struct Given {
        UnitShell* unit;
        int id;
    };

    void OnUnitEnter(UnitShell& unit) override;
    void OnUnitExit(UnitShell& unit) override;

    BuffWrapper buffParams;

    std::vector<Given> buffIds;
};

}  // namespace Vorlen::Battle
