/*
 * Declares the arena window, which keeps no copy of the standing or the season: its private
 * handlers receive the values as arguments and write them straight to the widgets. It reacts to
 * changes in server time and the PvP summary, while the ladder state comes from a request.
 */
#pragma once

#include "ui/Windows/Arena/LadderPVP.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/LootBoxes/ArenaLootboxSlots.h"
#include "ui/Windows/Rating/LeagueInfo.h"

namespace Vorlen::UI {

/// The home of the ladder: the player's standing, the season's clock, the chests that were won and the way to a fight.
class ArenaWindow final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;
    // The counterpart of lootboxSlots->Init() in OnShowing, so the slots are filled afresh at each
    // showing.
    void OnHiding() override { lootboxSlots->Clear(); }
    void HandleEscapeButton() override;

    void SetSeasonTimer(uint64_t now);
    void PvPSummary_OnValueChanged(const PvPInfoSummary& summary);
    void ShowLeagueLimit(const UserLadderState& ladder);

    Handle<ArenaLootboxSlots> lootboxSlots;
    Handle<LadderPVP> ladderPVP;
    Handle<Button> openLadderButton;
    Handle<Button> trophyRoadButton;
    Handle<Button> backButton;
    Handle<SceneObject> loadingPanel;
    Handle<PvpRatingInfo> ratingInfo;
    Handle<Text> leagueMaxRating;
    Handle<Text> playerLevelLabel;
    Handle<Text> playerNameLabel;
    Handle<Image> playerAvatar;
    Handle<Button> battleButton;
    Handle<LeagueInfo> leagueInfo;
    Handle<Text> timerTitle;
    Handle<Text> timerValue;
    Handle<SceneObject> loadingText;
};

}  // namespace Vorlen::UI
