/*
 * Fills one row from an AttackLog and keeps its times current. SetUp stores a copy of the log
 * first, since the Show methods, the button events and the countdown all read that copy. Two
 * clocks run afterwards: OnUpdate refreshes the age of the battle by frame time, and the server
 * time drives the revenge countdown while a revenge is allowed. A row can be set up again for
 * another log, so each step also resets what the last one left.
 */
#include "ui/Windows/Inbox/BattleLogInfo.h"

#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Elements/TimeFormatter.h"
#include "ui/Windows/Inbox/AbilityCardIcon.h"

namespace Vorlen::UI {

namespace {

constexpr float TimeRefreshSeconds = 1;

}  // namespace

VORLEN_COMPONENT(BattleLogInfo);

void BattleLogInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("nicknameText", nicknameText);
    fields.Required("levelText", levelText);
    fields.Required("timeText", timeText);
    fields.Required("attackerRatingInfo", attackerRatingInfo);
    fields.Required("avatarImage", avatarImage);
    fields.Add("victoryObjects", victoryObjects);
    fields.Add("defeatObjects", defeatObjects);
    fields.Required("ratingDeltaText", ratingDeltaText);
    fields.Required("replayButton", replayButton);
    fields.Required("revengeButton", revengeButton);
    fields.Required("timerText", timerText);
    fields.Required("revengeButtonText", revengeButtonText);
    fields.Required("units", units);
    fields.Required("abilityCards", abilityCards);
    fields.Required("gorlassIcon", gorlassIcon);
    fields.Add("playerLevelText", playerLevelText);
    fields.Required("playerAvatarImage", playerAvatarImage);
    fields.Add("playerNicknameText", playerNicknameText);
    fields.Required("playerRatingInfo", playerRatingInfo);
    fields.Add("defeatedEnemyAlpha", defeatedEnemyAlpha);
}

void BattleLogInfo::OnCreate() {
    // Reads the stored log at the moment of the click, so these subscriptions stay right when the
    // row is given another log.
    replayButton->OnClick.Add(this, [this] { OnReplayClick.Raise(battleLogMessage); });
    revengeButton->OnClick.Add(this, [this] { OnRevengeClick.Raise(battleLogMessage); });
}

void BattleLogInfo::OnUpdate() {
    // Unscaled time keeps the text current even if the game's time is slowed or paused.
    timeTillNextRefresh -= Time::UnscaledDelta();
    if (timeTillNextRefresh > 0) return;
    timeTillNextRefresh = TimeRefreshSeconds;
    timeText->SetUp(battleLogMessage.timestamp);
}

void BattleLogInfo::SetUp(const AttackLog& log) {
    // Must come first. A countdown left from the previous log would go on with the new log's
    // timestamp and could overwrite the button of a battle that allows no revenge.
    serverTimeChanged.Cancel();
    battleLogMessage = log;
    timeText->SetUp(log.timestamp);
    ShowPlayers();
    ShowArmy();
    ShowResult();
    ShowRevenge();
    // Without a replay address there is nothing to play. This also turns the button back on after
    // DisableReplayButton.
    replayButton->SetState(!log.replayUrl.empty());
}

void BattleLogInfo::ShowPlayers() {
    const GameSettingsPlayer& settings = *Services::ConfigManager().GameSettings()->player;
    const AttackLog::Enemy& enemy = battleLogMessage.enemy;
    nicknameText->SetLiteral(enemy.nickname);
    levelText->SetText(std::to_string(enemy.level));
    avatarImage->SetSprite(settings.GetAvatar(enemy.avatarId, Factions::Right));
    attackerRatingInfo->SetUp(enemy.rating);

    IProfileManager& profile = Services::ProfileManager();
    // The player's name and level are optional fields, so a layout may leave them out.
    if (playerNicknameText) playerNicknameText->SetLiteral(profile.PlayerInfo().Value().displayName);
    if (playerLevelText) playerLevelText->SetText(std::to_string(profile.PlayerLevel().Value()));
    playerAvatarImage->SetSprite(settings.GetAvatar(profile.PlayerInfo().Value().avatarId));
    playerRatingInfo->SetUp(battleLogMessage.rating);
}

void BattleLogInfo::ShowArmy() {
    // The attacker's army: the player's own in an attack of theirs, the enemy's in a defence.
    const bool own = battleLogMessage.revengeState == AttackLog::State::IsMyAttack;
    const Factions side = own ? Factions::Left : Factions::Right;
    abilityCards->InitFrom<AbilityCardIcon>(battleLogMessage.cards, &AbilityCardIcon::Init);
    // Hidden before the units are walked, so that a log without such a unit doesn't show the one
    // of an earlier log.
    gorlassIcon->GetObject().SetActive(false);
    units->InitFrom<UnitStateIcon>(battleLogMessage.units, [this, side](UnitStateIcon& icon, const UnitState& unit) {
        const auto& config = Services::ConfigManager().GetUnit(unit.linkToUnit);
        // Ordinary units, and those without a config, stay in the row of units. A unit flagged
        // isGorlass gives up its place there and appears in the separate icon.
        if (!config || !config->isGorlass) return icon.Init(unit, side);
        icon.GetObject().SetActive(false);
        gorlassIcon->GetObject().SetActive(true);
        gorlassIcon->Init(unit, side);
    });
}

void BattleLogInfo::ShowResult() {
    const bool victory = battleLogMessage.victory;
    ratingDeltaText->SetUp(battleLogMessage.ratingDelta);
    // Dims the loser. With the default of 0.5, a victory draws the enemy's avatar at half alpha
    // and the player's at full, and a defeat the other way round.
    avatarImage->SetAlpha(victory ? defeatedEnemyAlpha : 1);
    playerAvatarImage->SetAlpha(victory ? 1 : defeatedEnemyAlpha);
    for (const Handle<SceneObject>& each : victoryObjects) each->SetActive(victory);
    for (const Handle<SceneObject>& each : defeatObjects) each->SetActive(!victory);
}

void BattleLogInfo::ShowRevenge() {
    using enum AttackLog::State;
    // Only CountDownRevenge shows the timer, so the other states can leave it hidden.
    timerText->GetObject().SetActive(false);
    revengeButton->GetObject().SetActive(battleLogMessage.revengeState != IsMyAttack);
    switch (battleLogMessage.revengeState) {
        case Allowed: {
            auto& serverTime = Services::ServerAPIClient().ServerTime();
            SetRevengeButton(true, "#defense_log_revenge_button_revenge_now");
            // Subscribes before the first direct call, because that call may find the time already
            // over and cancel. In the other order the cancel would come too early and the
            // subscription would stay.
            serverTimeChanged = serverTime.OnValueChanged.Add(this, &BattleLogInfo::CountDownRevenge);
            return CountDownRevenge(serverTime.Value());
        }
        case DeniedAsCompleted:
            return SetRevengeButton(false, "#defense_log_revenge_button_already_revenged");
        case DeniedAsRevenge:
            return SetRevengeButton(false, "#defense_log_revenge_button_it_is_revenge");
        case DeniedAsYourVictory:
            return SetRevengeButton(false, "#defense_log_revenge_button_you_won_cant_revenge");
        case DeniedAsExpired:
            return SetRevengeButton(false, "#defense_log_revenge_button_revenge_time_expired");
        case IsMyAttack:
            return;
    }
    // Reached only by a value outside the cases above, as each of them returns.
    revengeButton->SetInteractable(false);
    Log::Error("unknown revenge state: {0}", battleLogMessage.revengeState);
}

void BattleLogInfo::SetRevengeButton(bool interactable, std::string_view key) {
    revengeButton->SetInteractable(interactable);
    revengeButtonText->SetText(Localized(key));
}

// Runs on every change of the server time. With a timestamp of 1000 and a limit of 600 seconds the
// expiry is 1600: at 1599 the timer still shows, at 1600 it is hidden, the button is disabled and
// the subscription ends.
void BattleLogInfo::CountDownRevenge(uint64_t now) {
    const uint64_t expiry =
        battleLogMessage.timestamp + Services::ConfigManager().GameSettings()->pvp->revengeExpirationInSeconds;
    timerText->GetObject().SetActive(now < expiry);
    timerText->SetText(TimeFormatter::FormatTimeUntil(expiry, now));
    if (now < expiry) return;
    SetRevengeButton(false, "#defense_log_revenge_button_revenge_time_expired");
    serverTimeChanged.Cancel();
}

}  // namespace Vorlen::UI
