/*
 * Declares a window whose opening value is a player id, not a profile: the profile itself is
 * fetched and passed from ShowProfile to the widgets without being stored. What lasts between
 * calls is the widgets and one subscription to the local player's info.
 */
#pragma once

#include "data/SharedData/DTO/PublicProfile.h"
#include "data/SharedData/PlayerInfo.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/HeaderLeft.h"
#include "ui/Windows/Controls/SectionTab.h"
#include "ui/Windows/Controls/TabSelector.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Portraits/UnitPortraitIcon.h"

namespace Vorlen::UI {

/// Any player's public profile, by the player's id: the army, the arena record and the achievements.
class PlayerProfile final : public BaseWindowWith<uint64_t> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;

    void Fetch();
    void ShowProfile(const PublicProfile& profile);
    void ShowUnits(const std::vector<PublicProfile::Unit>& collection);
    void SetupInfo(const Data::PlayerInfo& info);

    Handle<Button> playerNameButton;
    Handle<Button> playerAvatarButton;
    Handle<TabSelector> tabSelector;
    Handle<HeaderLeft> headerLeft;
    // Selected at each showing. It stays 0 unless Describe's fields supply another index.
    int defaultTabIndex = 0;
    std::vector<SectionTab> tabs;
    Handle<Text> playerId;
    Handle<Text> playerName;
    Handle<Text> playerLevel;
    Handle<Image> playerAvatar;
    Handle<ElementSet> units;
    Handle<UnitPortraitIcon> gorlassInfo;
    Handle<ElementSet> races;
    Handle<ElementSet> achievements;

    // Held while the fetched profile is the local player's own; ShowProfile cancels and renews it
    // with each reply.
    Subscription ownInfoChanged;
};

}  // namespace Vorlen::UI
