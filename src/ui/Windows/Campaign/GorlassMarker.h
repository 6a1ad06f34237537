#pragma once

#include "core/Promises/Deferred.h"
#include "data/SharedData/Campaign/CampaignStateData.h"
#include "engine/canvas/Graphics/Image.h"

namespace Vorlen::UI {

/// A computer player's hero on the campaign's map, with an arrow to the province that it is headed for.
class GorlassMarker final : public Component {
public:
    Event<> OnGorlassEnteringProvince;
    Event<> OnGorlassFinishesTurn;
    Event<> OnGorlassLeavingProvince;

    void Describe(Fields& fields) override;

    static GorlassMarker& Create(GorlassMarker& marker, RectTransform& arrow, CampaignPlayerType playerType);

    void InitGorlassMarker(uint64_t playerId, CampaignPlayerType playerType, const CampaignPlayerState::Pawn& pawn);
    /// With its arrow.
    void Hide();
    void NotifyAboutWindowClosing() { inMove = false; }

private:
    void PointArrow(Vector2 from, Vector2 to);
    void AddMovementToQueue(Vector2 from, Vector2 to);
    void PlaceAt(Vector2 position) { GetObject().SetLocalPosition(Vector3(position, 0)); }

    std::vector<Handle<SceneObject>> gorlassLevelIndicators;
    Handle<SceneObject> attackIndicator;
    float stepTime = 1;  ///< Seconds.
    Handle<Image> icon;

    Handle<RectTransform> arrow;
    bool inMove = false;
    IPromise<> moveQueue = Deferred<>::Resolved();
};

}  // namespace Vorlen::UI
