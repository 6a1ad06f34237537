// The text of a battle record, as a validator or another player's device gets it, played through the tracker.

#include "battle/DiscreteBattle/BattleRecordCheck.h"
#include "fuzz/battle_support/FuzzedBattle.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using namespace Vorlen;
    static auto* const game = new Testing::FuzzedBattle;
    const auto record = ParseJson<BattleRecord>({data, size});
    if (record && Battle::CanReplay(*record)) game->Play(*record);
    return 0;
}
