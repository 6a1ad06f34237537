/*
 * Offers opponents for a ladder battle and starts the fight with the one clicked. SetUpEnemies
 * gets a list, scripted during the tutorial's PvP chain and from the server otherwise; TakeList
 * caches it, and ShowOpponents and the countdown both work from that cache. When the list's time
 * is up, the countdown calls SetUpEnemies again, which closes the circle. The loading panel
 * doubles as the busy flag, so each path has to end in ShowOpponents, which switches it off.
 */
#include "ui/Windows/Arena/EnemySelection.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Interfaces/ITutorialController.h"
#include "data/SharedData/Config/GameSettings.h"
#include "meta/BattleStartDataHelper.h"
#include "ui/Windows/Arena/OwnPlayer.h"
#include "ui/Windows/Elements/TimeFormatter.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(EnemySelectionButton);
VORLEN_WINDOW(EnemySelection, .modes = {GameMode::Common}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

namespace {

constexpr uint64_t ScriptedOpponentsSeconds = 86400;

// Builds the tutorial's list, valid for 86400 seconds from now: at server time 1000 it runs out at
// 87400. The shared building amounts are written over each player's own, so a building named in
// both takes the shared amount and the others stay.
PvpOpponentsList ScriptedOpponents(const TutorialConfig& tutorial) {
    PvpOpponentsList list{tutorial.fakeEnemies,
                          Services::ServerAPIClient().ServerTime().Value() + ScriptedOpponentsSeconds};
    for (PvpPlayer& player : list.players) {
        for (const auto& [building, amount] : tutorial.fakeEnemyBuildings) player.buildingsAmounts[building] = amount;
    }
    return list;
}

}  // namespace

void EnemySelectionButton::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("myButton", myButton);
    fields.Required("enemyName", enemyName);
    fields.Required("enemyAvatar", enemyAvatar);
    fields.Required("fortStatisticsPanel", fortStatisticsPanel);
    fields.Required("ratingInfo", ratingInfo);
    fields.Required("levelLabel", levelLabel);
}

void EnemySelectionButton::OnCreate() {
    // Reads enemy at the moment of the click, so one handler added at creation serves each
    // opponent that SetEnemy puts here later.
    myButton->OnClick.Add(this, [this] { onButton.Raise(enemy); });
}

void EnemySelectionButton::SetEnemy(const PvpPlayer& player) {
    enemy = player;
    enemyName->SetLiteral(player.nickname);
    enemyAvatar->SetSprite(
        Services::ConfigManager().GameSettings()->player->GetAvatar(player.avatarId, Factions::Right));
    ratingInfo->SetUp(player.rating);
    levelLabel->Localize("#unit_level", player.level);
    fortStatisticsPanel->SetUp(player.buildingsAmounts);
}

void EnemySelection::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("enemyButtonsSet", enemyButtonsSet);
    fields.Required("backButton", backButton);
    fields.Required("homeButton", homeButton);
    fields.Required("refreshButton", refreshButton);
    fields.Required("timerText", timerText);
    fields.Required("loadingPanel", loadingPanel);
    fields.Required("playerLevelLabel", playerLevelLabel);
    fields.Required("playerNameLabel", playerNameLabel);
    fields.Required("playerAvatar", playerAvatar);
    fields.Required("noEnemiesAvailableLabel", noEnemiesAvailableLabel);
}

void EnemySelection::OnLoad() {
    backButton->OnClick.Add(this, &EnemySelection::StackingHide);
    homeButton->OnClick.Add(this, [] { Services::MetaUI().ShowMainMenu(); });
    refreshButton->OnBuy.Add(this, [this] { SetUpEnemies(true); });
    loadingPanel->SetActive(false);
}

void EnemySelection::OnShowing() {
    ShowOwnPlayer(*playerNameLabel, *playerLevelLabel, *playerAvatar);
    SetUpEnemies(false);
}

void EnemySelection::SetUpEnemies(bool paid) {
    // A request is still under way, and its reply will fill the list. This keeps repeated calls,
    // from a showing, a purchase or the countdown, from starting a second one.
    if (loadingPanel->ActiveSelf()) return;

    refreshButton->Init(Services::ConfigManager().GameSettings()->pvp->refreshEnemiesCost, true);
    enemyButtonsSet->Clear();
    loadingPanel->SetActive(true);

    const ITutorialController& tutorial = Services::TutorialController();
    if (tutorial.IsPVPChainActive()) return TakeList(ScriptedOpponents(*tutorial.Config()));
    Services::ProfileManager()
        .Battle()
        .GetEnemies(paid)
        .Done(this, &EnemySelection::TakeList)
        .Fail(this, &EnemySelection::ShowOpponents);
}

void EnemySelection::TakeList(const PvpOpponentsList& opponents) {
    // Stored first, because ShowOpponents and ShowTimeLeft read the cache and not the argument.
    opponentsCached = opponents;
    ShowOpponents();

    IStatefulEvent<uint64_t>& serverTime = Services::ServerAPIClient().ServerTime();
    countdown.Cancel();
    countdown = serverTime.OnValueChanged.Add(this, &EnemySelection::OnServerTime);
    ShowTimeLeft(serverTime.Value());
}

void EnemySelection::ShowOpponents() {
    enemyButtonsSet->InitFrom<EnemySelectionButton>(opponentsCached.players,
                                                    [this](EnemySelectionButton& button, const PvpPlayer& player) {
                                                        button.SetEnemy(player);
                                                        // A button that is set up again would otherwise gain
                                                        // one more handler each time, and a single click
                                                        // would run OnEnemyClick repeatedly.
                                                        button.onButton.RemoveAll(this);
                                                        button.onButton.Add(this, &EnemySelection::OnEnemyClick);
                                                    });
    noEnemiesAvailableLabel->SetActive(opponentsCached.players.empty());
    loadingPanel->SetActive(false);
}

void EnemySelection::ShowTimeLeft(uint64_t now) {
    const uint64_t refreshTime = opponentsCached.nextRefreshTime;
    // The comparison also guards the subtraction, which is unsigned and would wrap to a huge
    // number once the time has passed. With a refresh at 1000, a time of 940 shows 60 seconds, and
    // 1000 shows nothing.
    timerText->SetText(now < refreshTime ? TimeFormatter::FormatCountdown(std::chrono::seconds(refreshTime - now))
                                         : "");
}

void EnemySelection::OnServerTime(uint64_t now) {
    ShowTimeLeft(now);
    if (now < opponentsCached.nextRefreshTime) return;
    // Stopped before the new request. If that fails, the cache keeps its expired time, and each
    // later tick would ask the server again; TakeList starts the countdown anew when a list
    // arrives.
    countdown.Cancel();
    SetUpEnemies(false);
}

void EnemySelection::OnEnemyClick(const PvpPlayer& player) {
    using namespace Meta::BattleStartDataHelper;
    const ITutorialController& tutorial = Services::TutorialController();
    // The chain is tested at the click, and the tutorial's battle takes its challenge from the
    // config as well as the player. Either helper may return nothing, and then the click has no
    // effect.
    const auto startData = tutorial.IsPVPChainActive()
                               ? GetBattleStartData_TutorialFakePvP(tutorial.Config()->fakePvPChallenge, player)
                               : GetBattleStartData_PVP(player);
    if (startData) TakePlayerArmyAndGoBattle(*startData);
}

}  // namespace Vorlen::UI
