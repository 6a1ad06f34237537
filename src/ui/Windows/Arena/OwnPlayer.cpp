/*
 * Copies the player's name, level and avatar from the profile into the given widgets, once and
 * without subscribing, so a caller that wants later changes shown has to call it again.
 */
#include "ui/Windows/Arena/OwnPlayer.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"

namespace Vorlen::UI {

void ShowOwnPlayer(Text& name, Text& level, Image& avatar) {
    IProfileManager& profile = Services::ProfileManager();
    const Data::PlayerInfo& player = profile.PlayerInfo().Value();
    name.SetLiteral(player.displayName);
    level.SetText(ToText(profile.PlayerLevel().Value()));
    avatar.SetSprite(Services::ConfigManager().GameSettings()->player->GetAvatar(player.avatarId));
}

}  // namespace Vorlen::UI
