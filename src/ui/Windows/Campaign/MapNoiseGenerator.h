#pragma once

#include "data/SharedData/Config/CampaignConfig.h"
#include "engine/canvas/RectTransform.h"

namespace Vorlen::UI {

/// Strews trees and rocks over the campaign's map and puts a landmark beside each marker, the same way each time.
class MapNoiseGenerator final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::shared_ptr<const CampaignConfig> config) { campaignConfig = std::move(config); }
    void Clear();
    void RegisterMarker(Vector2 position) { markerPositions.push_back(position); }
    void MakeNoise();

private:
    struct BusyArea {
        Vector2 center;
        float radius = 0;
    };

    void OnUpdate() override;

    void DestroyDetails();
    bool Fits(const CampaignConfig::Detail& detail, Vector2 position) const;
    void AddDetail(const CampaignConfig::Detail& detail, Vector2 position);

    Handle<RectTransform> detailsParent;
    bool refreshEveryFrame = false;  ///< For tuning.

    std::shared_ptr<const CampaignConfig> campaignConfig;
    std::vector<Vector2> markerPositions;
    std::vector<Handle<SceneObject>> noise;
    std::vector<BusyArea> busyAreas;
};

}  // namespace Vorlen::UI
