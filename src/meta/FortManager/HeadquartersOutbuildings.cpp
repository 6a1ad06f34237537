/*
 * Picks a storage model by the owner's rating, stands it at the headquarters and sets its glow
 * from how full it is. In the meta game the fill follows the profile's production updates; in
 * battle it is a fixed value from the settings.
 */
#include "meta/FortManager/HeadquartersOutbuildings.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/GameSettingsFort.h"
#include "meta/Art/StoneHeat.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(ShortHitHandler);
VORLEN_COMPONENT(HeadquartersOutbuildings);

void HeadquartersOutbuildings::Init(int64_t ownerPvpRating) {
    if (storageInstance) Log::Error("storage already initialized");
    DestroyStorage();

    const auto& storages = Services::ConfigManager().GameSettings()->fort->duplicateProductionConfig.storageConfig;
    // Both bounds are inclusive and the first match wins. With ranges 0 to 999 and 1000 to 1999, a
    // rating of 1000 takes the second.
    const auto storage = std::ranges::find_if(storages, [&](const auto& each) {
        return each.ratingMin <= ownerPvpRating && ownerPvpRating <= each.ratingMax;
    });
    if (storage == storages.end()) return;
    const SceneObject* view = Services::BundlesManager().GetByLink<SceneObject>(storage->storageView);
    if (!view) return;

    // Cloned under the parent, beside this object and not inside it, so OnDestroy has to remove it
    // explicitly.
    storageInstance = view->Clone(GetObject().Position(), GetObject().WorldRotation(), GetObject().Parent());
    SetUpFullness();
}

ShortHitHandler* HeadquartersOutbuildings::GetShortHitHandler() const {
    return storageInstance ? storageInstance->GetComponentInChildren<ShortHitHandler>() : nullptr;
}

void HeadquartersOutbuildings::DestroyStorage() {
    if (const auto storage = std::exchange(storageInstance, nullptr)) storage->Destroy();
}

void HeadquartersOutbuildings::SetUpFullness() {
    if (Services::CurrentGameMode() == GameMode::Battle) {
        SetHeat(Services::ConfigManager().GameSettings()->fort->totemDefaultFullness);
    } else if (Services::CurrentGameMode() == GameMode::Meta) {
        IProfileBuildings& buildings = Services::ProfileManager().Buildings();
        // Removed first so that a repeated Init does not subscribe twice.
        buildings.OnDuplicatesProductionDataUpdated.Remove(this, &HeadquartersOutbuildings::ShowProduction);
        buildings.OnDuplicatesProductionDataUpdated.Add(this, &HeadquartersOutbuildings::ShowProduction);
        ShowProduction(buildings.GetDuplicatesProductionData());
    }
}

void HeadquartersOutbuildings::ShowProduction(const DuplicatesProductionData& data) {
    const uint32_t produced = data.dropForPeriodOfTime + data.dropForVictoryInDefense + data.dropForDefeatInDefense;
    // Drops of 20, 10 and 0 with a capacity of 120 give 0.25. Zero capacity gives 0 instead of a
    // division by zero, and an overfull storage goes above 1.
    SetHeat(data.storageCapacity == 0 ? 0 : static_cast<float>(produced) / static_cast<float>(data.storageCapacity));
}

void HeadquartersOutbuildings::SetHeat(float heat) {
    // A production update may arrive while no storage stands.
    if (!storageInstance) return;
    if (auto* stone = storageInstance->GetComponentInChildren<StoneHeat>()) stone->SetHeatValue(heat);
}

}  // namespace Vorlen::Meta
