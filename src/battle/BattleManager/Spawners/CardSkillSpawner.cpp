/*
 * Turns an ability card in the hand into a battle command: Init binds the card and its
 * configuration, and the indicator and the final drop share one placement test.
 */
#include "battle/BattleManager/Spawners/CardSkillSpawner.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ISceneController.h"
#include "core/Services.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(CardSkillSpawner);

bool CardSkillSpawner::Init(const std::any& link) {
    const auto* newLink = std::any_cast<LinkToCard>(&link);
    // The pointer form of any_cast gives null for another type, so a wrong link is refused without
    // a throw and the present card stays.
    if (!newLink || *newLink == skillLink) return false;
    skillLink = *newLink;
    skillConfig = Services::BundlesManager().GetByLink<Card>(skillLink);
    GetObject().SetName(skillLink.LinkedObjectId());
    SetCanAfford(true);
    SetProgress(1);
    return true;
}

std::shared_ptr<const Sprite> CardSkillSpawner::GetIcon() const {
    return skillConfig ? skillConfig->icon : nullptr;
}

bool CardSkillSpawner::CanSpawnAtPoint(Vector3 worldPosition) const {
    return Services::BattleTracker().CanSpawnCardAtPoint(worldPosition, faction, skillLink);
}

void CardSkillSpawner::ShowSpawnIndicator(Vector3 worldPosition) {
    const PlayerAbility* ability = skillConfig ? skillConfig->template_.get() : nullptr;
    // A visual radius of 3 shows a marker 6 wide; without a configuration or an ability the
    // diameter is 0.
    const float diameter = ability ? 2 * ability->GetVisualRadius() : 0;
    Services::SceneController().ShowSpawnIndicatorWorldPos(worldPosition, diameter, 0, CanSpawnAtPoint(worldPosition));
}

bool CardSkillSpawner::ApplyIfCan(Vector3 worldPosition) {
    if (!CanSpawnAtPoint(worldPosition)) return false;
    Services::BattleTracker().SpawnCard(faction, skillLink, worldPosition, {}, true);
    return true;
}

}  // namespace Vorlen::Battle
