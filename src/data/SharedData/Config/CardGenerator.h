/*
 * Holds the timing of card income and the cards it can bring, with a required rating for each
 * ability.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The card income of a battle.
struct CardGenerator {
    struct AbilityDrop {
        LinkToCard linkToAbility;
        int32_t requiredRating = 0;

        void Describe(Fields& fields);
    };

    // Resources are cards too, so this list and the abilities' pool link to the same kind of item.
    std::vector<LinkToCard> resourcesQueue;
    int32_t cardGenerationPeriodTicks = 120;
    bool randomResourceDrop = true;
    bool randomAbilityDrop = true;
    std::vector<AbilityDrop> abilitiesPool;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
