/*
 * Shows the profile of the player whose id the window was opened with. OnShowing starts the
 * request and fills the name, avatar and id from the local player's info; the reply goes to
 * ShowProfile, which sets them from the profile and fills the units, races and achievements. The
 * achievements panel is given a callback that fetches again, so ShowProfile may run several times
 * in one showing and has to replace what it set before.
 */
#include "ui/Windows/Account/PlayerProfile.h"

#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "ui/Windows/Account/RacePanel.h"
#include "ui/Windows/Quests/AchievementPanel.h"
#include "ui/Windows/Rating/PvpRatingTooltip.h"

namespace Vorlen::UI {

VORLEN_WINDOW(PlayerProfile, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

void PlayerProfile::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("playerNameButton", playerNameButton);
    fields.Required("playerAvatarButton", playerAvatarButton);
    fields.Required("tabSelector", tabSelector);
    fields.Required("headerLeft", headerLeft);
    fields.Add("defaultTabIndex", defaultTabIndex);
    fields.Required("tabs", tabs);
    fields.Required("playerId", playerId);
    fields.Required("playerName", playerName);
    fields.Required("playerLevel", playerLevel);
    fields.Required("playerAvatar", playerAvatar);
    fields.Required("units", units);
    fields.Required("gorlassInfo", gorlassInfo);
    fields.Required("races", races);
    fields.Required("achievements", achievements);
}

void PlayerProfile::OnLoad() {
    playerNameButton->OnClick.Add(this, [] { Services::CommonUI().ShowChangePlayerNameWindow(); });
    playerAvatarButton->OnClick.Add(this, [] { Services::CommonUI().ShowChangePlayerAvatarWindow(); });
    headerLeft->Init("#player_profile_window_title", [this] { StackingHide(); });
    tabSelector->Init(0, ShareTabs(tabs));
    tabSelector->OnTimeToChangeContent.Add(this, [] { PvpRatingTooltip::Instance().Hide(); });
}

void PlayerProfile::OnShowing() {
    // Each showing starts on the default tab, whichever one was open the last time.
    tabSelector->SelectedTab().Set(defaultTabIndex);
    Fetch();
    SetupInfo(Services::ProfileManager().PlayerInfo().Value());
}

void PlayerProfile::Fetch() {
    Services::ServerAPIClient().GetPublicProfile(initData).Done(this, &PlayerProfile::ShowProfile);
}

void PlayerProfile::ShowProfile(const PublicProfile& profile) {
    auto& ownInfo = Services::ProfileManager().PlayerInfo();
    playerLevel->SetText(std::to_string(profile.level));
    SetupInfo({.displayName = profile.name, .id = profile.id, .avatarId = profile.avatarId});
    ShowUnits(profile.units);
    races->InitFrom<RacePanel>(profile.races, &RacePanel::Init);
    AchievementPanel::Fill(*achievements, profile, profile.id == ownInfo.Value().id, this, [this] { Fetch(); });

    // Cancelled before the test, not inside it: when the profile belongs to somebody else, a
    // subscription left from the player's own profile would overwrite the name and avatar shown
    // here. For the own profile it is made anew, so a changed name or avatar appears without
    // another request.
    ownInfoChanged.Cancel();
    if (initData == ownInfo.Value().id) ownInfoChanged = ownInfo.OnValueChanged.Add(this, &PlayerProfile::SetupInfo);
}

// Splits the units: one whose config has isGorlass goes to the single gorlassInfo icon, the others
// to the list. An entry whose link has no config is left out. Should several be gorlass, emplace
// replaces the earlier one and the last wins. Of four entries, one without a config and one
// gorlass, two reach the list.
void PlayerProfile::ShowUnits(const std::vector<PublicProfile::Unit>& collection) {
    std::vector<UnitState> troops;
    std::optional<UnitState> gorlass;
    for (const PublicProfile::Unit& entry : collection) {
        const auto& config = Services::ConfigManager().GetUnit(entry.link);
        if (!config) continue;
        (config->isGorlass ? gorlass.emplace() : troops.emplace_back()) = UnitState(entry.link, entry.level, 0);
    }
    units->InitFrom<UnitPortraitIcon>(troops, &UnitPortraitIcon::Init);
    // With no gorlass the icon is hidden and Init is skipped, as there is no state to give it.
    gorlassInfo->GetObject().SetActive(gorlass.has_value());
    if (gorlass) gorlassInfo->Init(*gorlass);
}

void PlayerProfile::SetupInfo(const Data::PlayerInfo& info) {
    playerAvatar->SetSprite(Services::ConfigManager().GameSettings()->player->GetAvatar(info.avatarId));
    playerName->SetLiteral(info.displayName);
    playerId->SetText(Format("#{0}", info.id));
}

}  // namespace Vorlen::UI
