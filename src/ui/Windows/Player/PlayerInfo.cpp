/*
 * Shows the player's avatar, name, id, level and experience. A change of any of the three
 * subscribed profile values redraws everything through Refresh, so the parts agree with each
 * other. The bar's fill comes from NormalizedExperience, which places the experience between the
 * requirements of two levels.
 */
#include "ui/Windows/Player/PlayerInfo.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/PlayerLevels.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(PlayerInfo);

void PlayerInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("playerName", playerName);
    fields.Required("playerId", playerId);
    fields.Required("playerLevel", playerLevel);
    fields.Required("playerAvatar", playerAvatar);
    fields.Required("levelProgressBar", levelProgressBar);
}

float PlayerInfo::NormalizedExperience(uint32_t experience) {
    const auto levels = Services::BundlesManager().GetByType<PlayerLevels>();
    const uint32_t level = Services::ProfileManager().PlayerLevel().Value();
    // The top level has no next one to measure against, so the bar is full.
    if (int64_t{level} >= levels->GetMaxAvailableLevel()) return 1;
    const auto required = [&levels](uint32_t of) {
        return static_cast<float>(levels->GetLevel(of).experienceRequired);
    };
    // Experience counts on across levels: with 300 required for level 4 and 500 for level 5, 350
    // at level 4 gives (350 - 300) / (500 - 300) = 0.25.
    return InverseLerp(required(level), required(level + 1), static_cast<float>(experience));
}

void PlayerInfo::OnEnable() {
    IProfileManager& profile = Services::ProfileManager();
    whileEnabled += profile.PlayerInfo().OnValueChanged.Add(this, &PlayerInfo::Refresh);
    whileEnabled += profile.PlayerLevel().OnValueChanged.Add(this, &PlayerInfo::Refresh);
    whileEnabled += profile.PlayerExperience().OnValueChanged.Add(this, &PlayerInfo::Refresh);
    // Before loading there are no values to draw; the events bring them later.
    if (profile.IsLoaded()) Refresh();
}

void PlayerInfo::Refresh() {
    IProfileManager& profile = Services::ProfileManager();
    const Data::PlayerInfo& info = profile.PlayerInfo().Value();
    playerAvatar->SetSprite(Services::ConfigManager().GameSettings()->player->GetAvatar(info.avatarId));
    playerName->SetLiteral(info.displayName);
    playerId->SetText(Format("#{0}", info.id));
    playerLevel->SetText(ToText(profile.PlayerLevel().Value()));
    levelProgressBar->SetValue01(NormalizedExperience(profile.PlayerExperience().Value()));
}

}  // namespace Vorlen::UI
