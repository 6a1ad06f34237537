/*
 * Shows the stored duplicates, the fill of the storage and a timer for the next drop. Two events
 * feed it: new production data goes to SetContent, which redraws all but the timer image, and
 * server time goes to OnServerTimeChanged, which moves that image. They share two flags, for a
 * full storage and for a fetch already sent. When the drop time has passed, the timer asks for
 * fresh data, and the next SetContent allows another request.
 */
#include "ui/Windows/Fort/DuplicatesProduction.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::UI {

VORLEN_WINDOW(DuplicatesProduction, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void DuplicatesProduction::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("backButton", backButton);
    fields.Required("claimButton", claimButton);
    fields.Required("extendButton", extendButton);
    fields.Required("capacityBar", capacityBar);
    fields.Required("capacityTextUsed", capacityTextUsed);
    fields.Required("capacityTextTotal", capacityTextTotal);
    fields.Required("dropForPeriodOfTimeText", dropForPeriodOfTimeText);
    fields.Required("dropForDefeatInDefenseText", dropForDefeatInDefenseText);
    fields.Required("dropForVictoryInDefenseText", dropForVictoryInDefenseText);
    fields.Required("dropElements", dropElements);
    fields.Required("emptyMessage", emptyMessage);
    fields.Required("graphicTimer", graphicTimer);
    fields.Add("rootsForRunningTimer", rootsForRunningTimer);
    fields.Add("rootsForStoppedTimer", rootsForStoppedTimer);
    fields.Required("confirmExtendPopup", confirmExtendPopup);
}

void DuplicatesProduction::OnLoad() {
    backButton->OnClick.Add(this, [this] { StackingHide(); });
    claimButton->OnClick.Add(this, [] { Services::ProfileManager().Buildings().ClaimDuplicates(); });
    extendButton->OnClick.Add(this, [this] { confirmExtendPopup->GetObject().SetActive(true); });

    confirmExtendPopup->Load();
    confirmExtendPopup->OnBackButton.Add(this, [this] { confirmExtendPopup->GetObject().SetActive(false); });
    // The popup stays open after the order is sent; SetContent refreshes its offer when new data
    // arrives.
    confirmExtendPopup->OnUpgradeButton.Add(this,
                                            [] { Services::ProfileManager().Buildings().ExtendDuplicatesStorage(); });
    confirmExtendPopup->GetObject().SetActive(false);
}

void DuplicatesProduction::OnShowing() {
    IProfileBuildings& buildings = Services::ProfileManager().Buildings();
    whileShown += buildings.OnDuplicatesProductionDataUpdated.Add(this, &DuplicatesProduction::SetContent);
    // Must come before the first OnServerTimeChanged, which reads the maxCapacityReached flag set
    // here.
    SetContent(buildings.GetDuplicatesProductionData());

    IStatefulEvent<uint64_t>& serverTime = Services::ServerAPIClient().ServerTime();
    whileShown += serverTime.OnValueChanged.Add(this, &DuplicatesProduction::OnServerTimeChanged);
    OnServerTimeChanged(serverTime.Value());
}

void DuplicatesProduction::SetContent(const DuplicatesProductionData& data) {
    uint32_t total = 0;
    for (const Drop& drop : data.contens) total += drop.quantity;
    // A storage filled exactly to its capacity counts as full: 50 of 50 stops the timer, 49 of 50
    // lets it run.
    maxCapacityReached = data.storageCapacity <= total;
    // New data has arrived, so the timer may fetch again once the next drop time has passed.
    updateContentFetched = false;

    dropElements->InitFrom<DuplicateProductionItem>(data.contens, &DuplicateProductionItem::Init);
    emptyMessage->SetActive(data.contens.empty());
    claimButton->SetInteractable(total != 0);
    capacityTextUsed->SetText(ToText(total));
    capacityTextTotal->SetText(Format("/{0}", data.storageCapacity));
    capacityBar->SetValue(static_cast<float>(total), static_cast<float>(data.storageCapacity), true);
    dropForPeriodOfTimeText->SetText(ToText(data.dropForPeriodOfTime));
    dropForDefeatInDefenseText->SetText(ToText(data.dropForDefeatInDefense));
    dropForVictoryInDefenseText->SetText(ToText(data.dropForVictoryInDefense));
    for (const auto& root : rootsForRunningTimer) root->SetActive(!maxCapacityReached);
    for (const auto& root : rootsForStoppedTimer) root->SetActive(maxCapacityReached);
    confirmExtendPopup->SetupContent(data);
}

void DuplicatesProduction::OnServerTimeChanged(uint64_t now) {
    const uint64_t nextDropTime = Services::ProfileManager().Buildings().GetDuplicatesProductionData().nextDropTime;
    // Full storage or a passed drop time shows a complete circle. Returning here also keeps the
    // unsigned nextDropTime - now below from wrapping, since now is then at most nextDropTime.
    if (maxCapacityReached || now > nextDropTime) {
        graphicTimer->SetFillAmount(1);
        // A full storage asks for nothing. Otherwise just the first tick after the drop time
        // fetches, as the exchange makes later ticks return until SetContent clears the flag.
        if (maxCapacityReached || std::exchange(updateContentFetched, true)) return;
        Services::ProfileManager().Buildings().FetchDuplicates();
        return;
    }
    const uint32_t period =
        Services::ConfigManager().GameSettings()->fort->duplicateProductionConfig.generationPeriodOfTime;
    // The bounds run from the period down to 0, so the image fills as the time left shrinks: with
    // a period of 600 and 150 left, it is 0.75 full.
    graphicTimer->SetFillAmount(InverseLerp(static_cast<float>(period), 0, static_cast<float>(nextDropTime - now)));
}

}  // namespace Vorlen::UI
