/*
 * Presents a single AttackLog and reports button presses through two events that carry the log
 * itself, so a listener needn't know which row was pressed. SetUp may be called repeatedly with
 * different logs, while Clear only ends the countdown and leaves the shown content alone.
 */
#pragma once

#include "data/SharedData/DTO/InboxItem.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Controls/ButtonWithStates.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Portraits/UnitStateIcon.h"
#include "ui/Windows/Rating/PvpRatingInfo.h"
#include "ui/Windows/Text/DeltaText.h"
#include "ui/Windows/Text/TimePassedText.h"

namespace Vorlen::UI {

/// The row of one battle: the two players, the result, the army, and buttons for the replay and the revenge.
class BattleLogInfo final : public ElementBase {
public:
    Event<AttackLog> OnRevengeClick;
    Event<AttackLog> OnReplayClick;

    void Describe(Fields& fields) override;
    void SetUp(const AttackLog& log);
    // Lasts until the next SetUp, which decides again by the log's replay address.
    void DisableReplayButton() { replayButton->SetState(false); }
    void Clear() override { serverTimeChanged.Cancel(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowPlayers();
    void ShowArmy();
    void ShowResult();
    void ShowRevenge();
    void SetRevengeButton(bool interactable, std::string_view key);
    void CountDownRevenge(uint64_t now);

    Handle<Text> nicknameText;
    Handle<Text> levelText;
    Handle<TimePassedText> timeText;
    Handle<PvpRatingInfo> attackerRatingInfo;
    Handle<Image> avatarImage;
    std::vector<Handle<SceneObject>> victoryObjects;
    std::vector<Handle<SceneObject>> defeatObjects;
    Handle<DeltaText> ratingDeltaText;
    Handle<ButtonWithStates> replayButton;
    Handle<Button> revengeButton;
    Handle<Text> timerText;
    Handle<Text> revengeButtonText;
    Handle<ElementSet> units;
    Handle<ElementSet> abilityCards;
    Handle<UnitStateIcon> gorlassIcon;
    // May be null, like playerNicknameText; both are checked before use.
    Handle<Text> playerLevelText;
    Handle<Image> playerAvatarImage;
    Handle<Text> playerNicknameText;
    Handle<PvpRatingInfo> playerRatingInfo;
    float defeatedEnemyAlpha = 0.5f;

    // A copy, so the row doesn't depend on the lifetime of the caller's log.
    AttackLog battleLogMessage;
    // Starts at zero, so the first update refreshes the time at once.
    float timeTillNextRefresh = 0;
    // Active only while a revenge is allowed and hasn't expired.
    Subscription serverTimeChanged;
};

}  // namespace Vorlen::UI
