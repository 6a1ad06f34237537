#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// One reward. One of its links has a value.
struct Drop {
    bool isNewDrop = false;
    LinkToResource linkToResource;
    LinkToUnit linkToUnit;
    LinkToCard linkToCard;
    LinkToLootBox linkToLootbox;
    uint32_t quantity = 0;

    bool IsResource() const { return linkToResource.HasValue(); }
    bool IsUnitCard() const { return linkToUnit.HasValue(); }
    bool IsAbility() const { return linkToCard.HasValue(); }
    bool IsLootbox() const { return linkToLootbox.HasValue(); }

    void Describe(Fields& fields);
};

/// The fort's store of duplicate units, which fills over time and after defence battles.
struct DuplicatesProductionData {
    std::vector<Drop> contens;
    uint64_t nextDropTime = 0;  ///< Server time.
    uint32_t storageCapacity = 0;
    uint32_t extendsBought = 0;
    uint32_t dropForPeriodOfTime = 0;
    uint32_t dropForDefeatInDefense = 0;
    uint32_t dropForVictoryInDefense = 0;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
