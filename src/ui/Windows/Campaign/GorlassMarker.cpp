/*
 * Walks a marker over the campaign's map in half steps spread over two calls of InitGorlassMarker:
 * one call leaves it midway to the target province, and the next brings it into the province where
 * the pawn then stands. Steps and events are chained on one promise and so play in order, while
 * the arrow and the indicators change at once. Create has to supply the arrow first, since even
 * Hide uses it.
 */
#include "ui/Windows/Campaign/GorlassMarker.h"

#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(GorlassMarker);

void GorlassMarker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("gorlassLevelIndicators", gorlassLevelIndicators);
    fields.Required("attackIndicator", attackIndicator);
    fields.Add("stepTime", stepTime);
    fields.Add("icon", icon);
}

GorlassMarker& GorlassMarker::Create(GorlassMarker& marker, RectTransform& arrow, CampaignPlayerType playerType) {
    marker.arrow = &arrow;
    marker.GetObject().SetName("gorlass_" + EnumName(playerType));
    arrow.GetObject().SetName("arrow_" + EnumName(playerType));
    return marker;
}

void GorlassMarker::Hide() {
    GetObject().SetActive(false);
    arrow->GetObject().SetActive(false);
    attackIndicator->SetActive(false);
}

void GorlassMarker::InitGorlassMarker(uint64_t playerId, CampaignPlayerType playerType,
                                      const CampaignPlayerState::Pawn& pawn) {
    // Hiding comes first so that each early return leaves a consistent picture: no marker without
    // a config for the current province, and no arrow for a pawn that stays put.
    Hide();
    const IProfileCampaign& campaign = Services::ProfileManager().Campaign();
    const ProvinceInfoFull current = campaign.GetProvinceInfoFull(pawn.currentProvince);
    if (!current.provinceConfig) return;
    const CampaignPlayerConfig* player = current.campaignConfig->GetPlayerConfig(playerType);
    if (icon && player) icon->SetSprite(player->gorlassIcon);
    GetObject().SetActive(true);

    const Vector2 from = current.provinceConfig->gorlassMarkerOffset;
    if (std::exchange(inMove, false)) {
        // Hung on the old tail of the queue, before AddMovementToQueue replaces it, so the event
        // comes as the step starts and not after it.
        moveQueue.Done(this, [this] { OnGorlassEnteringProvince.Raise(); });
        AddMovementToQueue(Vector2(GetObject().LocalPosition()), from);
    }
    moveQueue.Done(this, [this, from] {
        OnGorlassFinishesTurn.Raise();
        PlaceAt(from);
    });
    for (size_t index = 0; index < gorlassLevelIndicators.size(); ++index) {
        gorlassLevelIndicators[index]->SetActive(index == 0);
    }

    if (pawn.targetProvince == pawn.currentProvince) return;
    const ProvinceInfoFull target = campaign.GetProvinceInfoFull(pawn.targetProvince);
    if (!target.provinceConfig) return;
    const Vector2 to = target.provinceConfig->markerOffset;
    PointArrow(from, to);
    attackIndicator->SetActive(target.provinceState.ownerId != playerId);
    moveQueue.Done(this, [this] { OnGorlassLeavingProvince.Raise(); });
    // From (0, 0) to (100, 40) this step ends at (50, 20). Setting inMove makes the next call play
    // the rest from there.
    AddMovementToQueue(from, (from + to) / 2.0f);
    inMove = true;
}

/// The arrow's template points up.
void GorlassMarker::PointArrow(Vector2 from, Vector2 to) {
    const Vector2 way = to - from;
    arrow->GetObject().SetActive(true);
    arrow->SetHeight(glm::length(way));
    arrow->GetObject().SetLocalPosition(Vector3(from + way / 2.0f, 0));
    // Atan2 measures from the x axis, hence the quarter turn: a way of (0, 10) gives 90 - 90 = 0
    // and leaves the arrow upright, while (10, 0) gives -90 and turns it to the right.
    arrow->GetObject().SetLocalRotation(Rotation::Euler({0, 0, Atan2Degrees(way.y, way.x) - 90}));
}

void GorlassMarker::AddMovementToQueue(Vector2 from, Vector2 to) {
    moveQueue = moveQueue.Then(this, [this, from, to] {
        return Timers::Instance().WaitUnscaled(stepTime, this,
                                               [this, from, to](float share) { PlaceAt(Lerp(from, to, share)); });
    });
}

}  // namespace Vorlen::UI
