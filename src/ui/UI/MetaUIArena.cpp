/*
 * Opens the arena screens: each Show method asks the UI manager to put one window on top, with no
 * data passed along.
 */
#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/Arena/ArenaWindow.h"
#include "ui/Windows/Arena/EnemySelection.h"
#include "ui/Windows/Arena/SeasonResult.h"
#include "ui/Windows/Arena/SelectChallenge.h"

namespace Vorlen::UI {

void MetaUI::ShowArena() {
    Services::UIManager().StackingShow<ArenaWindow>();
}

void MetaUI::ShowEnemySelection() {
    Services::UIManager().StackingShow<EnemySelection>();
}

void MetaUI::ShowBattleSelectWindow() {
    Services::UIManager().StackingShow<SelectChallenge>();
}

void MetaUI::ShowSeasonResult() {
    Services::UIManager().StackingShow<SeasonResult>();
}

// Adds the window without a Show call of its own, and returns this object so that the caller can
// chain the screen that goes over it.
IMetaUI& MetaUI::StackSeasonResult() {
    Services::UIManager().AddToStack<SeasonResult>();
    return *this;
}

}  // namespace Vorlen::UI
