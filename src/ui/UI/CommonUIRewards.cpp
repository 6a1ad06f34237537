/*
 * Stacks the window that opens a loot box, handing it the box and its drops; the returned promise
 * follows the showing, not the player's closing of it.
 */
#include "core/Interfaces/IUIManager.h"
#include "core/Promises/IPromise.h"
#include "core/Services.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/Drop.h"
#include "ui/UI/CommonUI.h"
#include "ui/Windows/LootBoxes/OpenLootBox.h"

namespace Vorlen::UI {

IPromise<> CommonUI::ShowOpenLootBoxWindow(const std::vector<Drop>& dropList, const LinkToLootBox& linkToLootBox) {
    return Services::UIManager().StackingShow<OpenLootBox>(OpenLootBox::InitData{linkToLootBox, dropList});
}

}  // namespace Vorlen::UI
