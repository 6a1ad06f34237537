#pragma once

#include "core/Interfaces/IConfigManager.h"
#include "core/Promises/Deferred.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {

struct UnitFamily;

/// Remembers the game settings, and every unit, unit group and unit's level table that was asked for, found or not.
class ConfigManager final : public Component, public IConfigManager {
public:
    void Init(IBundlesManager& bundles) override;
    IPromise<> InitPromise() const { return initPromise; }

    const std::shared_ptr<const Data::GameSettings>& GameSettings() override;
    const std::shared_ptr<const Unit>& GetUnit(const LinkToUnit& linkToUnit) override;
    const std::shared_ptr<const UnitGroup>& GetUnitGroup(const LinkToUnitGroup& linkToUnitGroup) override;
    std::shared_ptr<const UnitLevels> GetUnitLevels(const LinkToUnit& linkToUnit) override;

    /// The first of the available families that holds the unit.
    std::shared_ptr<const UnitFamily> GetUnitFamily(const LinkToUnit& linkToUnit);

private:
    /// By id.
    template <class T>
    using Cache = std::unordered_map<std::string, std::shared_ptr<const T>>;

    /// `prepare` sees each record once, as it is loaded.
    template <class T, class L>
    const std::shared_ptr<const T>& Remember(Cache<T>& cache, const L& link, auto prepare);

    std::shared_ptr<const Data::GameSettings> gameSettings;
    Cache<Unit> unitsCache;
    Cache<UnitGroup> unitGroupsCache;
    /// By the unit's id, since finding its family reads every available family.
    Cache<UnitLevels> unitLevelsCache;
    Handle<IBundlesManager> bundlesManager;
    Deferred<> initPromise = Deferred<>::GetFromPool();
};

}  // namespace Vorlen::inline Data
