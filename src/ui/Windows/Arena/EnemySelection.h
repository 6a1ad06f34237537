#pragma once

#include "data/SharedData/DTO/PvpPlayer.h"
#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Fort/FortStatisticsPanel.h"
#include "ui/Windows/Rating/PvpRatingInfo.h"

namespace Vorlen::UI {

/// An opponent who can be attacked, with a summary of the fort.
class EnemySelectionButton final : public ElementBase {
public:
    Event<PvpPlayer> onButton;

    void Describe(Fields& fields) override;
    void SetEnemy(const PvpPlayer& player);

private:
    void OnCreate() override;

    Handle<Button> myButton;
    Handle<Text> enemyName;
    Handle<Image> enemyAvatar;
    Handle<FortStatisticsPanel> fortStatisticsPanel;
    Handle<PvpRatingInfo> ratingInfo;
    Handle<TextL10nWrapper> levelLabel;

    PvpPlayer enemy;
};

/// The opponents on offer for a ladder battle. They are replaced when their time is up, or sooner for a price.
class EnemySelection final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void OnShowing() override;

    void SetUpEnemies(bool paid);
    void TakeList(const PvpOpponentsList& opponents);
    void ShowOpponents();
    void ShowTimeLeft(uint64_t now);
    void OnServerTime(uint64_t now);
    void OnEnemyClick(const PvpPlayer& player);

    Handle<ElementSet> enemyButtonsSet;
    Handle<Button> backButton;
    Handle<Button> homeButton;
    Handle<BuyButton> refreshButton;
    Handle<Text> timerText;
    Handle<SceneObject> loadingPanel;
    Handle<Text> playerLevelLabel;
    Handle<Text> playerNameLabel;
    Handle<Image> playerAvatar;
    Handle<SceneObject> noEnemiesAvailableLabel;

    PvpOpponentsList opponentsCached;
    Subscription countdown;  ///< It goes on while the window is hidden.
};

}  // namespace Vorlen::UI
