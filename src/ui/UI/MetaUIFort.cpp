#include "core/Promises/Deferred.h"
#include "ui/UI/MetaUI.h"

namespace Vorlen::UI {

IPromise<> MetaUI::ShowFortEditor() {
    return Deferred<>::Resolved();
}

void MetaUI::ShowFortShop() {}

void MetaUI::ShowFortVault() {}

void MetaUI::ShowUpgradeBuildingWindow(const FortBuildingData&) {}

IPromise<std::vector<LinkToUnit>> MetaUI::ShowSelectBarrackUnitsWindow(const FortBuildingData&) {
    return Deferred<std::vector<LinkToUnit>>::GetFromPool();
}

void MetaUI::ShowDuplicatesProductionWindow() {}

IFortObjectHud* MetaUI::CreateFortObjectHud() {
    return {};
}

bool MetaUI::IsPointInFortCardsZone(Vector2) {
    return {};
}

}  // namespace Vorlen::UI
