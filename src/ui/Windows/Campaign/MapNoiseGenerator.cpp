/*
 * Scatters details by rejection: a detail and a spot are drawn, tested against the circles already
 * taken, and used only if they fit. The random generator is seeded anew from the config on each
 * run, so equal settings and markers give an equal picture. Init has to come before MakeNoise,
 * which needs the config, and a marker has to be registered before it to get a detail of its own.
 */
#include "ui/Windows/Campaign/MapNoiseGenerator.h"

#include "data/SharedData/MetaRandomizer.h"
#include "engine/canvas/Graphics/Image.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(MapNoiseGenerator);

void MapNoiseGenerator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("detailsParent", detailsParent);
    fields.Add("refreshEveryFrame", refreshEveryFrame);
}

void MapNoiseGenerator::OnUpdate() {
    if (!campaignConfig || !refreshEveryFrame) return;
    // The marker positions stay, unlike in Clear, so MakeNoise can rebuild the whole picture from
    // the current config.
    DestroyDetails();
    MakeNoise();
}

void MapNoiseGenerator::Clear() {
    DestroyDetails();
    markerPositions.clear();
}

void MapNoiseGenerator::DestroyDetails() {
    for (const Handle<SceneObject>& detail : std::exchange(noise, {})) detail->DestroyNow();
    busyAreas.clear();
}

void MapNoiseGenerator::MakeNoise() {
    const CampaignConfig& config = *campaignConfig;
    SubtractiveGenerator random(config.mapNoiseGeneratorSeed);
    const auto drawFrom = [&random](const std::vector<CampaignConfig::Detail>& bank) -> const auto& {
        return bank[random.Next(0, static_cast<int32_t>(bank.size()))];
    };

    // The amount counts tries, so it's an upper limit: a detail that doesn't fit is dropped, not
    // moved elsewhere. An empty bank skips the loop, as drawFrom needs at least one entry.
    for (int count = 0; count < config.mapNoiseAmount && !config.noiseDetailsBank.empty(); ++count) {
        const CampaignConfig::Detail& detail = drawFrom(config.noiseDetailsBank);
        const int32_t x = random.Next(-config.mapSize.x / 2, config.mapSize.x / 2);
        const int32_t y = random.Next(-config.mapSize.y / 2, config.mapSize.y / 2);
        if (Fits(detail, Vector2(x, y))) AddDetail(detail, Vector2(x, y));
    }
    if (config.poiDetailsBank.empty()) return;
    for (const Vector2& marker : markerPositions) {
        busyAreas.push_back({marker, config.mapMarkerDiameter / 2});
        AddDetail(drawFrom(config.poiDetailsBank), marker + config.mapPoiFromMarkerOffset);
    }
}

bool MapNoiseGenerator::Fits(const CampaignConfig::Detail& detail, Vector2 position) const {
    return std::ranges::none_of(busyAreas, [&](const BusyArea& area) {
        const Vector2 gap = position - area.center;
        // A strength below 1 lets drawings overlap. With a diameter of 40, an area radius of 30
        // and a strength of 0.5, the reach is (20 + 30) * 0.5 = 25, so a gap of (20, 10) is too
        // close: 500 < 625.
        const float reach = (detail.drawingDiameter / 2 + area.radius) * campaignConfig->mapNoiseOverlapCheckStrength;
        return glm::dot(gap, gap) < reach * reach;
    });
}

void MapNoiseGenerator::AddDetail(const CampaignConfig::Detail& detail, Vector2 position) {
    SceneObject* made = SceneObject::Create("detail", &detailsParent->GetObject());
    RectTransform::Of(*made).SetSize(detail.sprite ? detail.sprite->Size() : Vector2(0));
    made->SetLocalPosition(Vector3(position, 0));
    made->AddComponent<Image>()->SetSprite(detail.sprite);
    noise.emplace_back(made);
    busyAreas.push_back({position, detail.drawingDiameter / 2});
}

}  // namespace Vorlen::UI
