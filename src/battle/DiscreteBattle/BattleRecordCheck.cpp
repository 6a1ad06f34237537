#include "battle/DiscreteBattle/BattleRecordCheck.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Battle/BattleRecord.h"
#include "data/SharedData/Config/Battlefield.h"
#include "data/SharedData/Config/CardGenerator.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

bool CanReplay(const BattleRecord& record) {
    const auto refuse = [&](std::string_view what, const auto& name) {
        Log::Error("Can't replay battle {0}: unknown {1} '{2}'", record.battleId, what, name);
        return false;
    };
    IBundlesManager& bundles = Services::BundlesManager();
    if (!bundles.GetByLink<Battlefield>(record.battlefieldLink))
        return refuse("battlefield", record.battlefieldLink.LinkedObjectId());
    if (!bundles.GetByLink<CardGenerator>(record.cardGeneratorLink)) {
        return refuse("card generator", record.cardGeneratorLink.LinkedObjectId());
    }
    for (const DeferredSpawn& spawn : record.deferredSpawns) {
        if (spawn.faction != Factions::Left && spawn.faction != Factions::Right) return refuse("side", spawn.faction);
    }
    return true;
}

}  // namespace Vorlen::Battle
