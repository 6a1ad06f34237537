/*
 * Introduces the two opponents before a battle and holds the game paused meanwhile. OnShowing
 * creates the deferred, pauses, fills in names, avatars and panel colors, and starts AwaitIntro.
 * That routine watches the animator, resolves the deferred once the intro state is left, and lifts
 * the pause.
 */
#include "ui/Windows/BattleFlow/BattleAnnouncement.h"

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "engine/animation/Animator.h"

namespace Vorlen::UI {

VORLEN_WINDOW(BattleAnnouncement, .modes = {GameMode::Battle}, .visibility = TransparentRaycastBlocker);

void BattleAnnouncement::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("attackerNameLabel", attackerNameLabel);
    fields.Required("defenderNameLabel", defenderNameLabel);
    fields.Required("attackerAvatar", attackerAvatar);
    fields.Required("defenderAvatar", defenderAvatar);
    fields.Required("attackerPanel", attackerPanel);
    fields.Required("defenderPanel", defenderPanel);
    fields.Add("playerColor", playerColor);
    fields.Add("enemyColor", enemyColor);
    fields.Required("animator", animator);
    fields.Required("animStateIntro", animStateIntro);
}

void BattleAnnouncement::OnShowing() {
    deferred = Deferred<>::GetFromPool();
    TimeManager::SetPause(true);

    const GameSettingsPlayer& settings = *Services::ConfigManager().GameSettings()->player;
    attackerNameLabel->SetLiteral(initData.attacker.name);
    defenderNameLabel->SetLiteral(initData.defender.name);
    // The attacker plays the Left side. Either may be the viewer, who is shown as Left.
    const Factions attackerLooks = Services::BattleTracker().SideAsSeen(Factions::Left);
    // If the viewer is the defender, the attacker looks Right and the defender Left, so the
    // defender's panel gets playerColor. The names stay with their roles either way.
    const Factions defenderLooks = Invert(attackerLooks);
    attackerAvatar->SetSprite(settings.GetAvatar(initData.attacker.avatarId, attackerLooks));
    defenderAvatar->SetSprite(settings.GetAvatar(initData.defender.avatarId, defenderLooks));
    attackerPanel->SetColor(attackerLooks == Factions::Left ? playerColor : enemyColor);
    defenderPanel->SetColor(defenderLooks == Factions::Left ? playerColor : enemyColor);
    StartRoutine(AwaitIntro());
}

// Checks the state before waiting, so it ends at once if the animator is not in the intro state.
Routine BattleAnnouncement::AwaitIntro() {
    while (animator->CurrentState() == animStateIntro) co_await NextFrame();
    // The member is emptied before the promise resolves, so a listener that reacts at once finds
    // none pending, and the same one cannot be resolved twice.
    if (deferred) std::exchange(deferred, {}).Resolve();
    TimeManager::SetPause(false);
}

}  // namespace Vorlen::UI
