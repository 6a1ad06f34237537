/*
 * Draws one province on the map from the profile's data. Init takes a snapshot of the province and
 * keeps its state, whose id then serves the later lookups and the tutorial's press. The two change
 * handlers redraw their images first and raise their event after that, so listeners find those
 * images already changed.
 */
#include "ui/Windows/Campaign/ProvinceMarker.h"

#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ProvinceMarker);

void ProvinceMarker::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("level", level);
    fields.Required("capitalIcon", capitalIcon);
    fields.Required("captialIconImage", captialIconImage);
    fields.Required("hqImage", hqImage);
    fields.Required("defenseIndicatorActive", defenseIndicatorActive);
    fields.Add("hqImagesPerLevel", hqImagesPerLevel);
    fields.Add("provinceDebugInfo", provinceDebugInfo);
}

void ProvinceMarker::Init(uint32_t provinceId) {
    // The tutorial finds a province by this name.
    GetObject().SetName(Format("province_id_{0}", provinceId));
    const ProvinceInfoFull info = Services::ProfileManager().Campaign().GetProvinceInfoFull(provinceId);
    provinceState = info.provinceState;
    level->SetText(ToText(provinceState.level));
    SetOwner(info);
    // The debug part is optional, and is filled only if its own object has been switched on.
    if (provinceDebugInfo && provinceDebugInfo->GetObject().ActiveSelf()) provinceDebugInfo->Init(info);
    defenseIndicatorActive->SetActive(info.isUnderAttack);
}

void ProvinceMarker::SetOwner(const ProvinceInfoFull& info) {
    // A capital counts only while its default owner holds it, so a conquered one loses the icon. A
    // missing config also means no icon, which is why the sprite is read only when this holds.
    const bool isCapital = info.provinceConfig && info.provinceOwnerConfig && info.provinceConfig->containsCapital &&
                           info.provinceOwnerConfig->playerType == info.provinceConfig->defaultOwner;
    capitalIcon->SetActive(isCapital);
    if (isCapital) captialIconImage->SetSprite(info.provinceOwnerConfig->capitalIcon);
}

void ProvinceMarker::SetLevel(int newLevel) {
    hqImage->SetSprite(nullptr);
    // With no images at all the sprite stays cleared, and back() below is never called on an empty
    // list.
    if (hqImagesPerLevel.empty()) return;
    // The level is the index itself: with three images, levels 0 to 2 have their own, while 3 or
    // -1 is logged and gets the last one.
    const bool hasImage = newLevel >= 0 && newLevel < std::ssize(hqImagesPerLevel);
    if (!hasImage) Log::Error("there's no HQ image for level {0}", newLevel);
    hqImage->SetSprite(hasImage ? hqImagesPerLevel[newLevel] : hqImagesPerLevel.back());
}

void ProvinceMarker::ProvinceOnOwnerChange(CampaignPlayerType oldOwner, CampaignPlayerType newOwner) {
    // The owner is looked up afresh, so the profile must already hold the new one. The arguments
    // are only passed on to the listeners.
    SetOwner(Services::ProfileManager().Campaign().GetProvinceInfoFull(ProvinceId()));
    OnProvinceOwnerChanged.Raise(oldOwner, newOwner);
}

void ProvinceMarker::ProvinceOnLevelChange(int oldLevel, int newLevel) {
    SetLevel(newLevel);
    OnProvinceUpgraded.Raise(oldLevel, newLevel);
}

}  // namespace Vorlen::UI
