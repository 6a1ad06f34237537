/*
 * Builds the map of the current campaign and lets the player choose a province and start a battle
 * there. Rebuild does the main work, on showing and again when the player's level changes: it
 * clones the map if there is none, then lays out the opponents' markers and the province markers,
 * which are kept and reused. Selecting a sector opens the province panel, whose battle button
 * saves the place and starts the fight. Once shown, the window scrolls to that saved place or else
 * to the player's capital. The map itself is destroyed when the window is hidden.
 */
#include "ui/Windows/Campaign/CampaignWindow.h"

#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "meta/BattleStartDataHelper.h"
#include "meta/CampaignMap/CampaignMap.h"
#include "ui/Windows/Campaign/GorlassMarker.h"
#include "ui/Windows/Campaign/MapNoiseGenerator.h"
#include "ui/Windows/Campaign/ProvinceMarker.h"
#include "ui/Windows/Campaign/ProvincePanel.h"
#include "ui/Windows/Campaign/VictoryLootbox.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"

namespace Vorlen::UI {

VORLEN_WINDOW(CampaignWindow, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

namespace {

IProfileCampaign& CampaignProfile() {
    return Services::ProfileManager().Campaign();
}

const std::string& CampaignName() {
    return CampaignProfile().LinkToCurrentCampaign().LinkedObjectId();
}

// Any key or a touch that is down counts, and ScrollTo uses it to give way to the player.
bool IsAnythingPressed() {
    const Input& input = Input::Current();
    return !input.PressedKeys().empty() || std::ranges::any_of(input.Touches(), &Touch::IsDown);
}

}  // namespace

void CampaignWindow::CampaignBattleInfo::Describe(Fields& fields) {
    fields.Add("campaignName", campaignName);
    fields.Add("provinceId", provinceId);
}

void CampaignWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("backButton", backButton);
    fields.Required("windowTitle", windowTitle);
    fields.Required("campaignMapParent", campaignMapParent);
    fields.Required("mapNoiseGenerator", mapNoiseGenerator);
    fields.Required("provinceMarkerParent", provinceMarkerParent);
    fields.Required("arrowMarkerParent", arrowMarkerParent);
    fields.Required("gorlassMarkerParent", gorlassMarkerParent);
    fields.Required("mapScrollRect", mapScrollRect);
    fields.Required("mapContainer", mapContainer);
    fields.Required("focusOnMarkerCurve", focusOnMarkerCurve);
    fields.Required("focusOnMarkerDuration", focusOnMarkerDuration);
    fields.Add("focusOnPlayerCapitalOnShow", focusOnPlayerCapitalOnShow);
    fields.Required("arrowAttackTemplate", arrowAttackTemplate);
    fields.Required("provinceMarkerTemplate", provinceMarkerTemplate);
    fields.Required("gorlassMarkerTemplate", gorlassMarkerTemplate);
    fields.Required("victoryLootbox", victoryLootbox);
    fields.Required("provincePanel", provincePanel);
    fields.Required("backgroundImage", backgroundImage);
    fields.Add("forceBattleType", forceBattleType);
    fields.Add("battleTypeToForce", battleTypeToForce);
}

void CampaignWindow::OnLoad() {
    if (backButton) {
        backButton->OnClick.Add(this, &CampaignWindow::StackingHide);
    } else {
        Log::Error("back button is null");
    }
    // A province keeps the level that the server gives it: the panel never opens its upgrade block, so the map does
    // not listen for upgrades.
    provincePanel->OnBattleButton.Add(this, &CampaignWindow::OnBattleButton);
    provincePanel->OnOkButton.Add(this, &CampaignWindow::OnOkButton);
}

void CampaignWindow::OnShowing() {
    // The level can change while the window is open, so Rebuild has to cope with a map and markers
    // that already exist.
    whileShown += Services::ProfileManager().PlayerLevel().OnValueChanged.Add(this, [this] { Rebuild(); });
    provincePanel->Hide(true);
    Rebuild();
}

void CampaignWindow::OnShown() {
    // The last battle's province takes precedence over the capital. Without a config there is
    // nothing to look up, and TryToFocusOnPreviousBattleSector would dereference null.
    if (!campaignConfig || TryToFocusOnPreviousBattleSector()) return;
    // The exchange empties the stored position, so the capital is focused once for each time
    // ShowProvinces records it.
    if (playerCapitalMarker && focusOnPlayerCapitalOnShow) FocusOnMarker(*std::exchange(playerCapitalMarker, {}));
}

void CampaignWindow::OnHiding() {
    for (const auto& [player, marker] : gorlassMarkers) marker->NotifyAboutWindowClosing();
}

void CampaignWindow::OnHidden() {
    // The handle is cleared as the map is destroyed, which makes the next Rebuild clone a new one.
    // Callbacks that may come in between test the handle for this reason.
    if (campaignMap) std::exchange(campaignMap, {})->GetObject().Destroy();
}

// Brings the whole window in line with the profile. The order matters: the map and config come
// first, since the markers are laid out from them, and the noise comes last, since it follows the
// registered markers.
void CampaignWindow::Rebuild() {
    const IProfileCampaign& campaign = CampaignProfile();
    campaignConfig = campaign.CurrentCampaignConfig();
    if (!campaignConfig) return Log::Error("There is no campaign to show");

    windowTitle->Localize(CampaignConfig::GetKeyName(campaign.LinkToCurrentCampaign()));
    // A rebuild while the window is open keeps the map and only initialises it again.
    if (!campaignMap) {
        SceneObject* made = Resources::Load<Template>("CampaignMap")->Root().Clone(campaignMapParent.Get());
        campaignMap = made->GetComponent<Meta::CampaignMap>();
    }
    campaignMap->Init(campaignConfig, campaign);
    backgroundImage->SetSprite(campaignConfig->backgroundSprite);
    mapScrollRect->Content().SetSize(Vector2(campaignConfig->mapSize.x, campaignConfig->mapSize.y));
    mapNoiseGenerator->Clear();
    // Init starts a fresh round: ShowProvinces then registers each marker's position, and
    // MakeNoise closes it.
    mapNoiseGenerator->Init(campaignConfig);

    ShowGorlasses();
    ShowProvinces();
    victoryLootbox->Refresh();
    mapNoiseGenerator->MakeNoise();

    if (!campaign.IsCompleted()) return;
    // Raised before the results window is stacked, so that listeners on this window hear of the
    // win first.
    OnCampaignFinished.Raise(CampaignResultType::UserWon);
    Services::MetaUI().StackMainMenu().ShowCampaignResults(CampaignResultType::UserWon);
}

void CampaignWindow::ShowGorlasses() {
    // Hides them all, so that a player who has lost the pawn or left the list keeps no marker on
    // the map. The loop then sets up the ones still in play.
    for (const auto& [player, marker] : gorlassMarkers) marker->Hide();
    for (const CampaignPlayerState& player : CampaignProfile().GetPlayers()) {
        if (player.playerType == CampaignPlayerType::User || !player.pawn) continue;
        // A reference into the map, so the marker made below is stored under the player's id and
        // found again at the next rebuild.
        Handle<GorlassMarker>& marker = gorlassMarkers[player.id];
        if (!marker) {
            marker =
                &GorlassMarker::Create(*Instantiate(*gorlassMarkerTemplate, gorlassMarkerParent.Get()),
                                       *Instantiate(*arrowAttackTemplate, arrowMarkerParent.Get()), player.playerType);
        }
        marker->InitGorlassMarker(player.id, player.playerType, *player.pawn);
    }
}

// Deals out pooled markers to the passable provinces. All are switched off first, so those left
// over from a larger layout stay hidden.
void CampaignWindow::ShowProvinces() {
    for (const Handle<ProvinceMarker>& marker : provinceMarkersPool) marker->GetObject().SetActive(false);
    const uint32_t capitalId = CampaignProfile().GetPlayerState(CampaignPlayerType::User).capitalProvinceId;
    size_t markersUsed = 0;
    for (const Handle<Meta::MapImage>& sector : campaignMap->Sectors()) {
        const MapSector* province = campaignConfig->GetProvinceConfig(sector->Id());
        // A sector that the config does not know gets no marker.
        if (!province) continue;
        // Recorded before the test for passable, so the window can scroll to the capital even if
        // it has no marker.
        if (province->id == capitalId) playerCapitalMarker = province->markerOffset;
        if (!province->isPassable) continue;

        // The count advances for marked provinces alone, so the markers in use are the first ones
        // of the pool, without gaps.
        ProvinceMarker& marker = PooledMarker(markersUsed++);
        marker.GetObject().SetActive(true);
        marker.GetObject().SetLocalPosition(Vector3(province->markerOffset, 0));
        marker.GetObject().SetName(Format("ProvinceMarker_{0}", province->id));
        marker.Init(province->id);
        mapNoiseGenerator->RegisterMarker(province->markerOffset);
        sector->SelectedState().OnValueChanged.Add(this, &CampaignWindow::OnProvinceSelectedStateChanged);
    }
}

// Grows the pool until the index exists. Asking for index 3 with two markers in the pool makes two
// more.
ProvinceMarker& CampaignWindow::PooledMarker(size_t index) {
    while (provinceMarkersPool.size() <= index) {
        ProvinceMarker* marker = Instantiate(*provinceMarkerTemplate, provinceMarkerParent.Get());
        // Subscribed once, when the marker is made, so reuse adds no second listener. The map is
        // looked up at the time of the call, because a pooled marker outlives the map it was first
        // used with.
        marker->OnSelectProvinceCommand.Add(this, [this](uint32_t id) {
            if (campaignMap) campaignMap->SelectProvince(id);
        });
        provinceMarkersPool.emplace_back(marker);
    }
    return *provinceMarkersPool[index];
}

Vector3 CampaignWindow::GetProvincePosition(uint32_t provinceId) const {
    for (const Handle<ProvinceMarker>& marker : provinceMarkersPool) {
        if (marker->ProvinceId() == provinceId) return marker->GetObject().Position();
    }
    return Vector3(0);
}

// Follows the selection that the map keeps. The panel is shown before the event is raised, so a
// listener finds it already set to the province.
void CampaignWindow::OnProvinceSelectedStateChanged(uint32_t provinceId, bool selected) {
    if (!selected) return provincePanel->Hide(false);
    provincePanel->Show(provinceId);
    OnProvinceSelected.Raise(provinceId);
}

/// The province panel stands in front of the map, so it goes first.
void CampaignWindow::HandleEscapeButton() {
    if (provincePanel->IsShown()) return OnOkButton();
    StackingHide();
}

void CampaignWindow::OnOkButton() {
    // Clears the selection too, or the sector would stay selected behind a closed panel. The panel
    // is hidden directly as well, which covers the case of no map.
    if (campaignMap) campaignMap->UnselectAll();
    provincePanel->Hide(false);
}

void CampaignWindow::OnBattleButton(BattleType battleType, uint32_t provinceId, CampaignPlayerType opponentType) {
    // Saved before the battle is started, so the place is on record when the map is next shown.
    // The campaign's name goes with it, to tell whether the province still applies.
    Services::LocalCacheManager().Save(CampaignBattleInfo{CampaignName(), provinceId}, true);
    Meta::BattleStartDataHelper::BattleStart_Campaign(forceBattleType ? battleTypeToForce : battleType, provinceId,
                                                      opponentType);
}

// Returns true if it began a scroll; false lets OnShown fall back to the capital.
bool CampaignWindow::TryToFocusOnPreviousBattleSector() {
    const auto battle = Services::LocalCacheManager().TryLoad<CampaignBattleInfo>();
    // A province id means something only within its campaign, so a battle from another one is
    // ignored.
    if (!battle || battle->campaignName != CampaignName()) return false;
    const MapSector* province = campaignConfig->GetProvinceConfig(battle->provinceId);
    if (province) FocusOnMarker(province->markerOffset);
    return province != nullptr;
}

void CampaignWindow::FocusOnMarker(Vector2 position) {
    // Two scrolls at once would each set the position every frame, so the earlier one is stopped
    // first.
    focusOnMarkerRoutine.Stop();
    focusOnMarkerRoutine = StartRoutine(ScrollTo(position));
}

/// Brings a point of the map as near to the middle of the screen as the map's edges allow.
Routine CampaignWindow::ScrollTo(Vector2 position) {
    const SceneObject& map = mapContainer->GetObject();
    // How far the point now lies from the middle of the screen, in screen units and with its sign.
    const Vector2 offCenter =
        Vector2(map.TransformPoint(Vector3(position, 0))) - Vector2(Screen::Width(), Screen::Height()) / 2.0f;
    // The part of the content that overhangs the viewport, scaled to the same units as the offset.
    // Moving the normalized position from 0 to 1 covers this distance.
    const Vector2 travel = (mapScrollRect->Content().Size() - mapScrollRect->Viewport().Size()) * map.WorldScale().x;
    const auto shareOfTravel = [&](int axis) {
        // The share is taken from the absolute distance and the sign put back after. With 1000 of
        // travel, a point 250 to the left gives -0.25, so a start of 0.6 leads to 0.35.
        return std::copysign(InverseLerp(0, travel[axis], std::abs(offCenter[axis])), offCenter[axis]);
    };
    const Vector2 start = mapScrollRect->NormalizedPosition();
    // Kept within the map, so that the scroll eases out in place of running into the edge.
    const Vector2 target = glm::clamp(start + Vector2(shareOfTravel(0), shareOfTravel(1)), 0.0f, 1.0f);

    // Time runs as a share of the duration, from 0 to 1. A press ends the scroll and leaves the
    // map where it is.
    for (float time = 0; time < 1 && !IsAnythingPressed();) {
        // Advanced before the position is set, so an undisturbed scroll reaches the end of the
        // curve. A duration of 1 second with frames of 0.25 takes four steps; a duration of 0
        // jumps there in one.
        time += focusOnMarkerDuration > 0 ? static_cast<float>(Time::Delta()) / focusOnMarkerDuration : 1;
        mapScrollRect->SetNormalizedPosition(Lerp(start, target, focusOnMarkerCurve.Evaluate(time)));
        co_await NextFrame();
    }
}

}  // namespace Vorlen::UI
