/*
 * Turns the index of the last seen campaign into a chapter number and a place within that chapter,
 * and fills the texts and the bar with them. Everything is read from the profile and the config in
 * OnEnable; the element listens to no event, so a change shows when it is next enabled.
 */
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "data/SharedData/Config/CampaignConfig.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Text/ProgressText.h"

namespace Vorlen::UI {

/// How far the player is through the chapter, and towards the campaign's chest.
class CampaignInfo final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("chapterName", chapterName);
        fields.Required("campaignName", campaignName);
        fields.Required("campaignsProgressText", campaignsProgressText);
        fields.Required("campaignsProgressBar", campaignsProgressBar);
        fields.Required("lootboxProgressText", lootboxProgressText);
        fields.Required("newCampaignLabel", newCampaignLabel);
    }

private:
    void OnEnable() override {
        IProfileCampaign& campaign = Services::ProfileManager().Campaign();
        const auto [seen, current] = campaign.GetLastSeenCampaign();
        // At least 1, since the length is used as a divisor below.
        const int32_t length = std::max(Services::ConfigManager().GameSettings()->campaign->campaignsSerieLength, 1);

        // With a length of 5, seen = 7 gives chapter 7 / 5 + 1 = 2 and progress 7 % 5 = 2 of 5.
        chapterName->Localize("#main_menu_chapter_name", seen / length + 1);
        campaignsProgressText->SetUp(seen % length, length);
        campaignsProgressBar->SetValue(static_cast<float>(seen % length), static_cast<float>(length), true);
        campaignName->Localize(CampaignConfig::GetKeyName(campaign.LinkToCurrentCampaign()));
        lootboxProgressText->SetUp(campaign.BattleLootBoxState().currentValue,
                                   campaign.BattleLootBoxState().requiredValue);
        // Shown while the current campaign isn't the one last seen, and also once the campaign is
        // completed.
        newCampaignLabel->SetActive(seen != current || campaign.IsCompleted());
    }

    Handle<TextL10nWrapper> chapterName;
    Handle<TextL10nWrapper> campaignName;
    Handle<ProgressText> campaignsProgressText;
    Handle<Progressbar> campaignsProgressBar;
    Handle<ProgressText> lootboxProgressText;
    Handle<SceneObject> newCampaignLabel;
};

VORLEN_COMPONENT(CampaignInfo);

}  // namespace Vorlen::UI
