#include "core/Interfaces/IUIManager.h"
#include "core/Promises/Deferred.h"
#include "core/Services.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

void MetaUI::ShowQuestsWindow() {}

IMetaUI& MetaUI::StackDailyBattles() {
    return *this;
}

void MetaUI::ShowSelectDailyBattle() {}

void MetaUI::ShowSelectDailyBattleDifficulty(const QuestData&) {}

void MetaUI::ShowDailyRewards() {
    Services::UIManager().ClearStack();
    ShowMainMenu();
}

void MetaUI::ShowTrophyRoadWindow() {}

IPromise<> MetaUI::ShowNewLevelWindow(const std::vector<Drop>&, uint32_t, const LinkToLootBox&) {
    return Deferred<>::Resolved();
}

}  // namespace Vorlen::UI
