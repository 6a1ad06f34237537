/*
 * Lends out unit shells and takes them back, so that spawns can reuse objects instead of cloning
 * new ones. A pool is found by the address of its configuration, is filled ahead by
 * `CreateUnitPool` or on first demand, and holds inactive shells that `GetUnitFromPool` switches
 * on. `pools` and `configs` run in step, so they must grow and be cleared together.
 */
#include "battle/DiscreteBattle/UnitPools.h"

#include <utility>

#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Services.h"
#include "data/SharedData/DTO/UnitFull.h"

namespace Vorlen::Battle {

UnitPools::UnitPools(BattleTracker& battleTracker)
    : battleTracker(battleTracker), unitShellTemplate(Resources::Load<Template>("UnitShell")) {}

void UnitPools::CreateUnitPool(const std::shared_ptr<const UnitFull>& unitFull, Factions faction, int poolSize) {
    if (!Find(*unitFull)) AddPool(unitFull, faction, poolSize);
}

UnitShell& UnitPools::GetUnitFromPool(const std::shared_ptr<const UnitFull>& unitFull, Factions faction) {
    UnitPool* found = Find(*unitFull);
    UnitPool& pool = found ? *found : AddPool(unitFull, faction, 1);
    if (pool.shells.empty()) IncreasePool(pool);
    UnitShell& shell = *pool.shells.back();
    pool.shells.pop_back();
    shell.GetObject().SetActive(true);
    // Pools are keyed by configuration alone, so a shell may have served the other side before.
    if (shell.Faction() != faction) shell.SetFaction(faction);
    return shell;
}

void UnitPools::ReturnUnitToPool(UnitShell& shell) {
    shell.GetObject().SetActive(false);
    if (UnitPool* pool = Find(shell.Config())) {
        pool->shells.emplace_back(&shell);
    } else {
        // No pool has this configuration, as after `Release`, so nothing would reuse the shell.
        shell.GetObject().Destroy();
    }
}

void UnitPools::Release() {
    for (const UnitPool& pool : pools) {
        for (const Handle<UnitShell>& shell : pool.shells) {
            if (shell) shell->GetObject().Destroy();
        }
    }
    pools.clear();
    configs.clear();
}

UnitPools::UnitPool& UnitPools::AddPool(const std::shared_ptr<const UnitFull>& unitFull, Factions faction,
                                        int poolSize) {
    // A deque keeps references to older pools valid while new ones are added at its end. The
    // pool's shared pointer keeps the configuration alive, so its address stays a fit key.
    UnitPool& pool = pools.emplace_back(UnitPool{unitFull, faction});
    configs.push_back(unitFull.get());
    // Two squads of four make eight shells.
    for (int count = poolSize * unitFull->unit.squadSize; count > 0; --count) IncreasePool(pool);
    return pool;
}

UnitPools::UnitPool* UnitPools::Find(const UnitFull& unitFull) {
    // A squad's members come and fall together, so the pool asked for last is mostly the one asked for again.
    if (lastFound < configs.size() && configs[lastFound] == &unitFull) return &pools[lastFound];
    const auto found = std::ranges::find(configs, &unitFull);
    if (found == configs.end()) return nullptr;
    lastFound = found - configs.begin();
    return &pools[lastFound];
}

void UnitPools::IncreasePool(UnitPool& pool) {
    const UnitFull& config = *pool.unitFull;
    SceneObject& object = *unitShellTemplate->Root().Clone(Services::SceneController().GetUnitsParent());
    object.SetName(config.link.LinkedObjectId());
    // A headless build shows nothing, so the view is not even looked up.
    if (const Template* view = Services::HeadlessBuild() ? nullptr : View(pool)) {
        view->Root().Clone(object.Position(), object.WorldRotation(), &object);
    }
    UnitShell* shell = object.GetComponent<UnitShell>();
    shell->Init(battleTracker, pool.unitFull, pool.faction);
    object.SetActive(false);
    pool.shells.emplace_back(shell);
}

const Template* UnitPools::View(UnitPool& pool) {
    // The flag is set on the first call whatever comes of it, so a configuration without a view is
    // not looked up again for each shell.
    if (!std::exchange(pool.viewLookedUp, true)) {
        const UnitFull& config = *pool.unitFull;
        const auto viewLink = config.unit.GetTemplateLinks(config.unitState.level).templateLinkBattle;
        if (viewLink.HasValue()) pool.view = Services::BundlesManager().GetByLink<Template>(viewLink);
    }
    return pool.view.get();
}

}  // namespace Vorlen::Battle
