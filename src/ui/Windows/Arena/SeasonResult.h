/*
 * Declares the window for the end of a season, whose state is the league found at loading and
 * whether its chest has been claimed.
 */
#pragma once

#include "data/SharedData/Config/GameSettingsPVP.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Rating/PvpRatingInfo.h"

namespace Vorlen::UI {

/// Shows the league in which the player ended the season, and hands out its chest.
class SeasonResult final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnButton();
    void ListRewards(const std::vector<Drop>& drops);

    Handle<Text> headerText;
    Handle<Text> userName;
    Handle<Text> userLevel;
    Handle<PvpRatingInfo> userRatingInfo;
    Handle<Image> userAvatar;
    Handle<TextL10nWrapper> leagueName;
    Handle<Image> leagueIcon;
    Handle<ElementSet> rewardElementSet;
    Handle<SceneObject> closedLootbox;
    Handle<Button> buttonContinue;
    Handle<Text> buttonContinueText;

    // False means that the button claims the reward, true that it closes the window.
    bool lootboxOpened = false;
    // Filled in OnLoad, so the chest that is opened belongs to the same league as the one on
    // display.
    GameSettingsPVP::League leagueCfg;
};

}  // namespace Vorlen::UI
