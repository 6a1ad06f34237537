// What a battle starts from, with the forts and armies that a game server sends, checked and played as the game does.

#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/Battlefield.h"
#include "data/SharedData/Config/CardGenerator.h"
#include "data/SharedData/Config/EnemyAISetup.h"
#include "fuzz/battle_support/FuzzedBattle.h"

namespace {

using namespace Vorlen;

/// The game picks these from its own content, and never from what a server sends.
bool KnowsItsOwnLinks(const BattleStartData& start) {
    IBundlesManager& bundles = Services::BundlesManager();
    const auto knows = [&]<class T>(const auto& link) { return !link.HasValue() || bundles.GetByLink<T>(link); };
    return bundles.GetByLink<Battlefield>(start.battlefieldLink) &&
           bundles.GetByLink<CardGenerator>(start.cardGeneratorLink) && knows.operator()<EnemyAISetup>(start.enemyAI) &&
           knows.operator()<BattleDecisionMakerConfig>(start.playerBattleDecisionMakerConfig);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    static auto* const game = new Testing::FuzzedBattle;
    const auto start = ParseJson<BattleStartData>({data, size});
    if (start && KnowsItsOwnLinks(*start) && !Battle::FindPastLimits(*start)) game->Play(*start);
    return 0;
}
