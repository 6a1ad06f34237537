#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Services.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

namespace {

/// Warns of enemies behind the viewer's lines: beyond the screen's edge on the viewer's side. It looks at one enemy in
/// each frame.
class EnemyBehindIndicator final : public Component {
    Handle<SceneObject> visibilitySwitcher;

    std::vector<IBattleUnit*> cache;  ///< The enemies that this round has yet to look at, the next one last.

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("visibilitySwitcher", visibilitySwitcher);
    }

    void OnDisable() override { cache.clear(); }

    void OnUpdate() override {
        if (cache.empty()) {
            Services::BattleTracker().GetUnits(cache, Invert(Services::BattleTracker().ViewerSide()));
            std::ranges::reverse(cache);
        }
        const bool behind = !cache.empty() && IsBehind(*cache.back());
        cache.resize(behind || cache.empty() ? 0 : cache.size() - 1);
        if (cache.empty()) visibilitySwitcher->SetActive(behind);
    }

    static bool IsBehind(IBattleUnit& enemy) {
        const float x = Services::CameraController().WorldToScreenPoint(enemy.Position().Value().ToVector3()).x;
        return Services::BattleTracker().ViewerSide() == Factions::Left ? x < 0
                                                                        : x > static_cast<float>(Screen::Width());
    }
};

/// Warns for a while after each hit on one of the player's buildings.
class BaseUnderAttackIndicator final : public Component {
    Handle<SceneObject> visibilitySwitcher;
    float buildingThreatDuration = 5;

    double turnOffTime = 0;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("visibilitySwitcher", visibilitySwitcher);
        fields.Add("buildingThreatDuration", buildingThreatDuration);
    }

    void OnCreate() override {
        Services::BattleTracker().OnUnitDamaged.Add(this, [this](IBattleUnit* unit) {
            if (!unit->IsBuilding() || unit->Faction() != Services::BattleTracker().ViewerSide()) return;
            turnOffTime = Time::Scaled() + buildingThreatDuration;
            visibilitySwitcher->SetActive(true);
        });
    }

    void OnUpdate() override {
        if (Time::Scaled() > turnOffTime) visibilitySwitcher->SetActive(false);
    }
};

VORLEN_COMPONENT(EnemyBehindIndicator);
VORLEN_COMPONENT(BaseUnderAttackIndicator);

}  // namespace

}  // namespace Vorlen::UI
