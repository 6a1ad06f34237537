/*
 * Holds a campaign as plain records under one root, CampaignStateData. The records refer to one
 * another by number instead of by pointer, so they can be copied freely, but nothing here checks
 * that a number has a matching record. Provinces are numbered in 32 bits and players in 64.
 */
#pragma once

#include "data/SharedData/Campaign/CampaignEnums.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// Progress toward the loot box that campaign victories earn.
struct BattleLootBoxState {
    LinkToLootBox lootBoxLink;
    uint32_t currentValue = 0;
    uint32_t requiredValue = 0;

    // Only the link decides; the counts may both be 0 while a loot box is set.
    bool HasValue() const { return lootBoxLink.HasValue(); }

    void Describe(Fields& fields);
};

struct ProvinceState {
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t race = 0;
    // As wide as CampaignPlayerState::id; narrowing it to the 32 bits of the province numbers
    // could lose part of it.
    uint64_t ownerId = 0;
    std::string fortSaveId;

    void Describe(Fields& fields);
};

struct CampaignPlayerState {
    VORLEN_NESTED_ENUM(ActionType, int32_t, Stop, Move, Attack);

    struct Pawn {
        uint32_t currentProvince = 0;
        uint32_t targetProvince = 0;
        ActionType action{};

        void Describe(Fields& fields);
    };

    uint64_t id = 0;
    CampaignPlayerType playerType{};
    std::vector<UnitState> units;
    uint32_t race = 0;
    uint32_t capitalProvinceId = 0;
    std::optional<Pawn> pawn;

    void Describe(Fields& fields);
};

/// The whole of a campaign, as the server reports it.
struct CampaignStateData {
    LinkToCampaign campaignLink;
    bool isCompleted = false;
    std::vector<ProvinceState> provinces;
    std::vector<CampaignPlayerState> players;
    BattleLootBoxState battleLootBoxState;
    int32_t adaptationLevel = 0;

    void Describe(Fields& fields);
};

// Stands apart from CampaignStateData and, unlike the state records, has no Describe.
struct CampaignCompletionResult {
    std::vector<Drop> drop;
    LinkToLootBox lootBoxLink;
};

}  // namespace Vorlen::inline Data
