/*
 * Writes the energy as a number and hands each new total to EnergyDeltaText, which works out the
 * change by itself. EnergyDeltaText has to have noted its number's plain colour in OnCreate before
 * the first Show here tints it.
 */
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/Windows/BattleIndicators/EnergyDeltaText.h"

namespace Vorlen::UI {

namespace {

/// The player's energy.
class EnergyCounter final : public Component {
    Handle<Text> energyCounter;
    Handle<EnergyDeltaText> energyDeltaText;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("energyCounter", energyCounter);
        fields.Required("energyDeltaText", energyDeltaText);
    }

    void OnStart() override {
        auto& energy = Services::BattleTracker().PlayerResourceTracker().EnergyAmount();
        energy.OnValueChanged.Add(this, &EnergyCounter::Show);
        Show(energy.Value1(), energy.Value2());
    }

    void Show(int energy, int cap) {
        // Read anew at each change, so "30/100" or plain "30" follows the setting as it is then.
        const bool showCap = Services::ConfigManager().GameSettings()->ui->showEnergyLimit;
        energyCounter->SetText(showCap ? Format("{0}/{1}", energy, cap) : Format("{0}", energy));
        // This gets the total, not the difference. A change of the cap alone passes the same total
        // again, and no drop is released.
        energyDeltaText->SetNewAmount(energy);
    }
};

VORLEN_COMPONENT(EnergyCounter);

}  // namespace

}  // namespace Vorlen::UI
