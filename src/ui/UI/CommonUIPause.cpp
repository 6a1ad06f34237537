/*
 * Pauses the game, opens the pause menu and acts on the button pressed. Of the three responses
 * only Back lifts the pause here; Options leaves it on, and Quit asks first and returns to the
 * menu on a no.
 */
#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IUIManager.h"
#include "engine/scene/World.h"
#include "ui/UI/CommonUI.h"
#include "ui/Windows/Account/OptionsWindow.h"
#include "ui/Windows/Common/PauseWindow.h"

namespace Vorlen::UI {

namespace {

std::string_view QuitQuestionKey() {
    // The mode is checked first, so the battle tracker is consulted only during a battle.
    if (Services::CurrentGameMode() != GameMode::Battle) return "#confirm_exit";
    return Services::BattleTracker().ReplayMode() ? "#confirm_leave_replay" : "#confirm_leave_battle";
}

}  // namespace

void CommonUI::ShowPauseWindow() {
    TimeManager::SetPause(true);
    Services::UIManager().StackingShow<PauseWindow>(Localized("#pause_menu")).Done(this, &CommonUI::OnPauseWindowShown);
}

void CommonUI::AddPauseWindowToStack() {
    TimeManager::SetPause(true);
    // Takes the window straight from WarmUp and listens at once, where ShowPauseWindow waits for
    // it to be shown.
    OnPauseWindowShown(Services::UIManager().AddToStack<PauseWindow>(Localized("#pause_menu")).WarmUp<PauseWindow>());
}

void CommonUI::OnPauseWindowShown(PauseWindow* pauseWindow) {
    pauseWindow->UserResponsePromise().Done(this, [this, pauseWindow](PauseWindow::Response response) {
        pauseWindow->StackingHide();
        switch (response) {
            case PauseWindow::Response::Options:
                Services::UIManager().StackingShow<OptionsWindow>(Services::CurrentGameMode());
                return;
            case PauseWindow::Response::Back:
                return TimeManager::SetPause(false);
            case PauseWindow::Response::Quit:
                ShowModalYesNo(Localized(QuitQuestionKey())).Done(this, [this](bool yes) {
                    // QuitGame is virtual: BattleUI leaves the battle or replay, while the version
                    // below ends the program.
                    yes ? QuitGame() : ShowPauseWindow();
                });
        }
    });
}

void CommonUI::QuitGame() {
    World::Current().Quit();
}

}  // namespace Vorlen::UI
