/*
 * Finds the nearest usable cover by a linear search over pointers to covers it does not own, so a
 * cover has to be unregistered before it is destroyed.
 */
#include "battle/DiscreteBattle/Covers/CoversTracker.h"

#include "battle/DiscreteBattle/Covers/Cover.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/GameSettingsBattle.h"

namespace Vorlen::Battle {

void CoversTracker::Unregister(Cover& cover) {
    if (const auto entry = std::ranges::find(covers, &cover); entry != covers.end()) covers.erase(entry);
}

Cover* CoversTracker::GetClosestAvailableCover(Vector3Int searchPosition, Factions faction) {
    // Read at the first search and then kept, so a later change of the setting does not reach this
    // tracker.
    if (!maxNoticeDistanceSq) {
        const int distance = Services::ConfigManager().GameSettings()->battle->coverNoticeDistance;
        maxNoticeDistanceSq = distance * distance;
    }
    Cover* best = nullptr;
    int limit = *maxNoticeDistanceSq;
    for (Cover* cover : covers) {
        const int distance = (cover->CurrentPosition() - searchPosition).SqrMagnitude();
        // `limit` shrinks to the best distance so far. A notice distance of 5 starts it at 25, so
        // a cover 3 and 4 cells off still passes.
        if (distance > limit || cover->Faction() != faction || !cover->HasSlot()) continue;
        best = cover;
        limit = distance;
    }
    return best;
}

}  // namespace Vorlen::Battle
