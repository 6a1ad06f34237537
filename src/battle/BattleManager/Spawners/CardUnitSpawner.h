#pragma once

#include "core/Interfaces/IBattleTracker.h"
#include "data/SharedData/BattleCard.h"
#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/UnitFull.h"

namespace Vorlen::Battle {

/// The battle's side of a unit card in the player's hand.
class CardUnitSpawner final : public BattleCard {
public:
    /// Takes a `LinkToUnit`. False when it is the present one, or has no configuration.
    bool Init(const std::any& link) override;
    int32_t Cost() const override;
    /// The level-scaled `UnitFull`.
    AnyAsset Config() const override { return unitConfig; }
    std::shared_ptr<const Sprite> GetIcon() const override;

    bool CanSpawnAtPoint(Vector3 worldPosition) const;
    void ShowSpawnIndicator(Vector3 worldPosition) override;
    /// Tests only the place. The battle tests energy and room when it carries the command out.
    bool ApplyIfCan(Vector3 worldPosition) override;

private:
    void OnUpdate() override;
    void UpdateProgress();
    void UpdateCanAfford();

    LinkToUnit unitLink;
    std::shared_ptr<const UnitFull> unitConfig;
    std::shared_ptr<const GameSettings> gameSettings;
    Handle<IBattleTracker> battleTracker;
    float effectScale = 0;
    Subscriptions toResources;
};

}  // namespace Vorlen::Battle
