/*
 * Answers the three battle preparation calls without opening a window: the first does nothing, and
 * the other two return promises from the pool that these bodies neither resolve nor reject.
 */
#include "core/Promises/Deferred.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

void MetaUI::ShowBattlePrepareWindow(const BattleStartData&) {}

IPromise<UnitState> MetaUI::ShowUnitSelectionWindow(const std::vector<UnitState>&, int32_t, bool,
                                                    std::optional<int32_t>) {
    return Deferred<UnitState>::GetFromPool();
}

IPromise<LinkToCard> MetaUI::ShowAbilitySelectionWindow(const std::vector<std::pair<LinkToCard, uint32_t>>&) {
    return Deferred<LinkToCard>::GetFromPool();
}

}  // namespace Vorlen::UI
