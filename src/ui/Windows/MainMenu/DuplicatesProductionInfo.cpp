/*
 * Adds up the cards gained over time and from defences, and shows the sum against the storage
 * capacity, on enable and whenever the production data changes.
 */
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/Progressbar.h"

namespace Vorlen::UI {

/// How full the fort's card storage is.
class DuplicatesProductionInfo final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("productionProgressBar", productionProgressBar);
    }

private:
    void OnEnable() override {
        IProfileBuildings& buildings = Services::ProfileManager().Buildings();
        // There is no OnDisable here to unsubscribe, so the handler is taken off first; otherwise
        // enabling again could register it twice.
        buildings.OnDuplicatesProductionDataUpdated.Remove(this, &DuplicatesProductionInfo::Show);
        buildings.OnDuplicatesProductionDataUpdated.Add(this, &DuplicatesProductionInfo::Show);
        Show(buildings.GetDuplicatesProductionData());
    }

    void Show(const DuplicatesProductionData& data) {
        // 4 + 1 + 2 stored with a capacity of 20 sets the bar to 7 of 20.
        const uint32_t stored = data.dropForPeriodOfTime + data.dropForDefeatInDefense + data.dropForVictoryInDefense;
        productionProgressBar->SetValue(static_cast<float>(stored), static_cast<float>(data.storageCapacity), true);
    }

    Handle<Progressbar> productionProgressBar;
};

VORLEN_COMPONENT(DuplicatesProductionInfo);

}  // namespace Vorlen::UI
