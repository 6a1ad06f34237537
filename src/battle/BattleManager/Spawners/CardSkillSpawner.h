#pragma once

#include "data/SharedData/BattleCard.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/Links/Links.h"

namespace Vorlen::Battle {

/// The battle's side of an ability card in the player's hand. It is always ready: holding it is its price.
class CardSkillSpawner final : public BattleCard {
public:
    /// Takes a `LinkToCard`. False when it is the present one.
    bool Init(const std::any& link) override;
    std::shared_ptr<const Sprite> GetIcon() const override;

    bool CanSpawnAtPoint(Vector3 worldPosition) const;
    void ShowSpawnIndicator(Vector3 worldPosition) override;
    bool ApplyIfCan(Vector3 worldPosition) override;

private:
    LinkToCard skillLink;
    std::shared_ptr<const Card> skillConfig;
};

}  // namespace Vorlen::Battle
