#include "engine/scene/World.h"
#include "ui/UI/CommonUI.h"

namespace Vorlen::UI {

void CommonUI::ShowPauseWindow() {}

void CommonUI::AddPauseWindowToStack() {}

void CommonUI::QuitGame() {
    World::Current().Quit();
}

}  // namespace Vorlen::UI
