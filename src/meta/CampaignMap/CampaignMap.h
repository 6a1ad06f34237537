#pragma once

#include "engine/canvas/Events/PointerEvents.h"
#include "meta/CampaignMap/MapImage.h"

namespace Vorlen::inline Data {
struct CampaignConfig;
struct ProvinceState;
}  // namespace Vorlen::inline Data

namespace Vorlen::inline Core {
class IProfileCampaign;
}

namespace Vorlen::Meta {

/// The provinces of a campaign as a grid of hexagons, read from the campaign's picture: each coloured pixel is a
/// hexagon and each colour a province. Ids follow the order in which the colours appear, row by row from the bottom.
class CampaignMap final : public Component, public IClickHandler, public IPointerDragHandler {
public:
    void Describe(Fields& fields) override;

    /// Builds the map anew and shows who holds what.
    void Init(std::shared_ptr<const CampaignConfig> campaignConfig, const IProfileCampaign& profileCampaign);

    /// In the order of their ids.
    const std::vector<Handle<MapImage>>& Sectors() const { return provinces; }
    void SelectProvince(uint32_t id);
    void UnselectAll();

    static Vector2 GetMapSize(int width, int height, float edgeSize);

private:
    void OnPointerClick(const PointerEventData& pointer) override;
    // A drag is handed on to the scroll view that holds the map.
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

    void GenerateMap(const IProfileCampaign& profileCampaign);
    void FillSectors();
    /// Makes the sector when the colour is new.
    MapImage& GetSector(Color color);
    void LinkSpaceHexes();
    int GetAllSpaceHexesIndex(HexCoord hex) const;
    void ShowState(const ProvinceState& state, const IProfileCampaign& profileCampaign);

    Handle<SceneObject> sectorsParent;
    Handle<MapImage> sectorTemplate;

    std::shared_ptr<const CampaignConfig> config;
    std::vector<Handle<MapImage>> provinces;
    Vector2 layoutOffset;
    std::vector<std::optional<SpaceHex>> allSpaceHexes;  ///< One place for each pixel.
    int allSpaceHexesRowWidth = 0;
};

}  // namespace Vorlen::Meta
