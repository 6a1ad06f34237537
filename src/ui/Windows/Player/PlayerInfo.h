#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/Progressbar.h"

namespace Vorlen::UI {

/// The player's name, id, avatar, level and experience, kept up to date.
class PlayerInfo final : public ElementBase {
public:
    /// How far that much experience is from the player's level to the next; 1 at the top level.
    static float NormalizedExperience(uint32_t experience);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { whileEnabled.Cancel(); }

    void Refresh();

    Handle<Text> playerName;
    Handle<Text> playerId;
    Handle<Text> playerLevel;
    Handle<Image> playerAvatar;
    Handle<Progressbar> levelProgressBar;

    Subscriptions whileEnabled;
};

}  // namespace Vorlen::UI
