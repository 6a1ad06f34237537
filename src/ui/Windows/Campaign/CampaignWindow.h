/*
 * Declares the campaign map window, its template-made markers and the state that outlasts a single
 * rebuild. The described fields come from the window's layout; the last group is made at run time.
 * Of that group the map lives for one showing, while the marker collections carry over to the
 * next.
 */
#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/CampaignConfig.h"
#include "engine/base/Curve.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::Meta {
class CampaignMap;
}

namespace Vorlen::UI {

// Forward declarations are enough for the handles below; the source file includes the full types
// where it uses them.
class GorlassMarker;
class MapNoiseGenerator;
class ProvinceMarker;
class ProvincePanel;
class TextL10nWrapper;
class VictoryLootbox;

/// The map of the current campaign, where the player picks a province to fight for.
class CampaignWindow final : public BaseWindow {
public:
    /// Where the last battle was begun, for the map to return to.
    struct CampaignBattleInfo {
        static constexpr std::string_view TypeName = "Vorlen.Windows.CampaignWindow+CampaignBattleInfo";

        // Compared with the current campaign before the province is used.
        std::string campaignName;
        uint32_t provinceId = 0;

        void Describe(Fields& fields);
    };

    // Raised when a sector becomes selected, not when it is deselected.
    Event<uint32_t> OnProvinceSelected;
    // Raised by Rebuild when the profile reports the campaign as completed.
    Event<CampaignResultType> OnCampaignFinished;

    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// Of its marker, on the screen; zero when it has none.
    Vector3 GetProvincePosition(uint32_t provinceId) const;

private:
    void OnLoad() override;
    void OnShowing() override;
    void OnShown() override;
    void OnHiding() override;
    void OnHidden() override;
    void HandleEscapeButton() override;

    void Rebuild();
    void ShowGorlasses();
    void ShowProvinces();
    // The reference stays good while the pool grows, since the pool holds handles and not the
    // markers themselves.
    ProvinceMarker& PooledMarker(size_t index);

    void OnProvinceSelectedStateChanged(uint32_t provinceId, bool selected);
    void OnOkButton();
    void OnBattleButton(BattleType battleType, uint32_t provinceId, CampaignPlayerType opponentType);

    bool TryToFocusOnPreviousBattleSector();
    void FocusOnMarker(Vector2 position);
    Routine ScrollTo(Vector2 position);

    Handle<Button> backButton;
    Handle<TextL10nWrapper> windowTitle;
    Handle<SceneObject> campaignMapParent;
    Handle<MapNoiseGenerator> mapNoiseGenerator;
    Handle<SceneObject> provinceMarkerParent;
    Handle<SceneObject> arrowMarkerParent;
    Handle<SceneObject> gorlassMarkerParent;
    Handle<ScrollRect> mapScrollRect;
    Handle<RectTransform> mapContainer;
    Curve focusOnMarkerCurve;
    float focusOnMarkerDuration = 0;  ///< Seconds.
    bool focusOnPlayerCapitalOnShow = false;
    Handle<RectTransform> arrowAttackTemplate;
    Handle<ProvinceMarker> provinceMarkerTemplate;
    Handle<GorlassMarker> gorlassMarkerTemplate;
    Handle<VictoryLootbox> victoryLootbox;
    Handle<ProvincePanel> provincePanel;
    Handle<Image> backgroundImage;
    // When set, OnBattleButton starts battleTypeToForce in place of the type the panel asked for.
    bool forceBattleType = false;  ///< For tuning.
    BattleType battleTypeToForce{};

    // Null until the first Rebuild and again after OnHidden.
    Handle<Meta::CampaignMap> campaignMap;
    // Null when the profile has no campaign to show; the steps after showing depend on it.
    std::shared_ptr<const CampaignConfig> campaignConfig;
    // Grows to the largest number of markers needed so far; those not in use are inactive.
    std::vector<Handle<ProvinceMarker>> provinceMarkersPool;
    std::map<uint64_t, Handle<GorlassMarker>> gorlassMarkers;  ///< By the id of their player.
    // Kept so that a new focus can stop the scroll before it.
    RoutineHandle focusOnMarkerRoutine;
    // Set by ShowProvinces and emptied when OnShown uses it.
    std::optional<Vector2> playerCapitalMarker;
};

}  // namespace Vorlen::UI
