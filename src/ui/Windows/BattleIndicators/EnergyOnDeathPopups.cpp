/*
 * Plays an effect where a unit's death has paid energy. Each event takes a popup that is switched
 * off or, if all are on, adds a copy, so popupInstances grows to the largest number needed at once
 * and is then reused.
 */
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Services.h"
#include "ui/Windows/BattleIndicators/TakeInactive.h"
#include "ui/Windows/Effects/ParticleSystemPopup.h"

namespace Vorlen::UI {

namespace {

/// Marks the places where a fallen enemy has paid energy.
class EnergyOnDeathPopups final : public Component {
    Handle<ParticleSystemPopup> energyPopupTemplate;
    Handle<SceneObject> popupsParent;

    std::vector<Handle<ParticleSystemPopup>> popupInstances;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("energyPopupTemplate", energyPopupTemplate);
        fields.Required("popupsParent", popupsParent);
    }

    void OnCreate() override {
        Services::BattleTracker().OnDeathEnergyGenerated.Add(this, [this](IBattleUnit* unit) {
            // The position is read at the event and handed over as a plain point, so the popup is
            // not given the unit itself.
            TakeInactive(popupInstances, *energyPopupTemplate, *popupsParent)
                .Play(unit->Position().Value().ToVector3());
        });
    }
};

VORLEN_COMPONENT(EnergyOnDeathPopups);

}  // namespace

}  // namespace Vorlen::UI
