/*
 * Holds plain data for a battle's opponent: links to other configuration, a slot count of 4 by
 * default, and a list of units that each carry a weight.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The computer opponent of a battle.
struct EnemyAISetup {
    struct WeightedUnit {
        LinkToUnit unit;
        int32_t rollWeight = 0;

        void Describe(Fields& fields);
    };

    LinkToBattleDecisionMakerConfig battleDecisionMakerConfig;
    LinkToCardGenerator cardGenerator;
    int32_t unitSlotsAmount = 4;
    std::vector<WeightedUnit> possibleUnits;
    LinkToUnit gorlass;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
