/*
 * Adds the squad's size to a card and colours it by the room left on the field. OnStart reads the
 * size once from the card's config, and the subscription keeps it to compare with each new count
 * of units.
 */
#include "core/Interfaces/IBattleTracker.h"
#include "core/Services.h"
#include "data/SharedData/DTO/UnitFull.h"
#include "ui/Windows/BattleHud/Card.h"

namespace Vorlen::UI {

namespace {

/// A card that deploys a squad. It shows the squad's size, and warns when the field has no room for it.
class UnitCard final : public Card {
    Handle<Text> unitsCountLabel;
    Color fontColorNormal;
    Color fontColorForbidden;

    void Describe(Fields& fields) override {
        Card::Describe(fields);
        fields.Required("unitsCountLabel", unitsCountLabel);
        fields.Add("fontColorNormal", fontColorNormal);
        fields.Add("fontColorForbidden", fontColorForbidden);
    }

    void OnStart() override {
        const auto config = GetBattleCard().Config().As<UnitFull>();
        // Without a unit config there is no squad size, so the label stays unwritten and the
        // counter is not followed.
        if (!config) return Log::Error("unit config is null at {0}", GetObject().Name());
        const int squadSize = config->unit.squadSize;
        unitsCountLabel->SetText(Format("{0}", squadSize));
        unitsCountLabel->SetColor(fontColorNormal);
        Services::BattleTracker().PlayerResourceTracker().UnitsCounter().OnValueChanged.Add(
            this, [this, squadSize](int active, int limit) {
                // With a limit of 20 and 17 active, 3 places are left, so a squad of 4 is
                // forbidden; at 16 active it just fits.
                unitsCountLabel->SetColor(limit - active < squadSize ? fontColorForbidden : fontColorNormal);
            });
    }

    void SetVisible(bool visible) override {
        Card::SetVisible(visible);
        unitsCountLabel->GetObject().SetActive(visible);
    }
};

VORLEN_COMPONENT(UnitCard);

}  // namespace

}  // namespace Vorlen::UI
