#pragma once

#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Config/RewardConfig.h"

namespace Vorlen::DevServer {

/// What the local server needs beyond the game's own records.
struct LocalServerSettings {
    static constexpr std::string_view AssetPath = "Configs/LocalServer";

    /// A made-up player of the ladder.
    struct Rival {
        std::string name;
        std::string avatarId;
        uint32_t level = 1;
        int64_t rating = 0;
        LinkToPlayerFortData fort;
        LinkToProfileState army;

        void Describe(Fields& fields);
    };

    /// An attack on every new player's fort, which the attacker wins.
    struct FirstAttack {
        std::string rival;
        BattleDeck deck;
        int32_t randomSeed = 0;
        std::vector<DeferredSpawn> spawns;
        int32_t endBattleTick = 0;

        void Describe(Fields& fields);
    };

    std::string startingName;
    std::string startingAvatarId;
    LinkToProfileState startingProfile;
    RewardConfig startingKit;
    std::vector<Rival> rivals;
    FirstAttack firstAttack;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::DevServer
