/*
 * Opens the campaign window and the campaign results, and puts the progression screen in front
 * when the player has not yet seen the current campaign.
 */
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/Campaign/CampaignProgression.h"
#include "ui/Windows/Campaign/CampaignResults.h"
#include "ui/Windows/Campaign/CampaignWindow.h"

namespace Vorlen::UI {

void MetaUI::ShowCampaignWindow() {
    const auto [seen, current] = Services::ProfileManager().Campaign().GetLastSeenCampaign();
    if (seen == current) {
        Services::UIManager().StackingShow<CampaignWindow>();
    } else {
        // The campaign window goes in first, so it lies beneath the progression and is there once
        // that closes.
        Services::UIManager().AddToStack<CampaignWindow>().StackingShow<CampaignProgression>();
    }
}

void MetaUI::ShowCampaignResults(CampaignResultType resultsType) {
    Services::UIManager().StackingShow<CampaignResults>(resultsType);
}

}  // namespace Vorlen::UI
