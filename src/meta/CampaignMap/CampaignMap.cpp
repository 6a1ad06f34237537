/*
 * Turns a campaign's picture into clickable provinces and shows the profile's state on them.
 * `Init` drives it: `GenerateMap` drops the old sectors, `FillSectors` makes and links the
 * hexagons, the sectors build their meshes, and `ShowState` applies what the profile holds.
 * Sectors point into `allSpaceHexes`, so its elements must stay in place while the sectors live. A
 * click goes from screen point to hexagon to sector, with the same offset and edge size as the
 * meshes.
 */
#include "meta/CampaignMap/CampaignMap.h"

#include "core/Interfaces/IProfileCampaign.h"
#include "engine/canvas/Widgets/ScrollRect.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(CampaignMap);

namespace {

// Transparent pixels and greys, black and white among them, are background. A province's key
// colour therefore has to differ in at least one channel.
bool MarksSector(Color pixel) {
    return pixel.a != 0 && (pixel.r != pixel.g || pixel.g != pixel.b);
}

}  // namespace

void CampaignMap::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("sectorsParent", sectorsParent);
    fields.Required("sectorTemplate", sectorTemplate);
}

void CampaignMap::Init(std::shared_ptr<const CampaignConfig> campaignConfig, const IProfileCampaign& profileCampaign) {
    config = std::move(campaignConfig);
    GenerateMap(profileCampaign);
    Log::Info("Map creation succeeded.");
    for (const ProvinceState& state : profileCampaign.GetProvinces()) ShowState(state, profileCampaign);
}

// Columns lie 1.5 edges apart and rows about 1.732: 100 by 50 pixels at an edge of 2 give 300 by
// about 173.2.
Vector2 CampaignMap::GetMapSize(int width, int height, float edgeSize) {
    return Vector2(width, height) * Vector2(0.75f, 0.8660254f) * (2 * edgeSize);
}

void CampaignMap::GenerateMap(const IProfileCampaign& profileCampaign) {
    // The old sectors go before `FillSectors` replaces the hexagons they point to.
    for (const Handle<MapImage>& sector : std::exchange(provinces, {})) sector->GetObject().DestroyNow();
    if (!config->sectorsTexture) return Log::Error("The campaign has no picture of its sectors");

    const Texture& texture = *config->sectorsTexture;
    // Shifts the grid back by half its size, so that the map lies around the parent's origin.
    layoutOffset = -0.5f * GetMapSize(texture.Width(), texture.Height(), config->edgeSize);
    FillSectors();
    // Meshes wait until the hexagons are linked, since frontiers are read from the neighbours. The
    // owner set here comes from the key colour and holds until `ShowState` replaces it.
    for (const Handle<MapImage>& sector : provinces) {
        const CampaignPlayerType owner = config->GetOwnerOfTextureColor(sector->GetColor());
        sector->ownerId = profileCampaign.GetPlayerState(owner).id;
        if (const CampaignPlayerConfig* ownerConfig = config->GetPlayerConfig(owner)) {
            sector->SetMaterials(ownerConfig->sectorMaterialIdleNormal, ownerConfig->sectorMaterialSelected);
        }
        sector->GenerateSector(layoutOffset, config->edgeSize);
    }
}

void CampaignMap::FillSectors() {
    const Texture& texture = *config->sectorsTexture;
    allSpaceHexesRowWidth = texture.Width();
    // Sized in full up front: filling a place then never moves the others, so the addresses given
    // to sectors and neighbours hold.
    allSpaceHexes.assign(static_cast<size_t>(texture.Width()) * texture.Height(), std::nullopt);
    // The hexes hold all that the map needs of the picture, so its pixels are not kept.
    const std::vector<Pixel> pixels = texture.CopyPixels();
    for (int row = 0; row < texture.Height(); ++row) {
        for (int col = 0; col < texture.Width(); ++col) {
            const Color pixel = pixels[static_cast<size_t>(row) * texture.Width() + col].ToColor();
            if (!MarksSector(pixel)) continue;
            const HexCoord coord = HexCoord::FromOffset(col, row);
            GetSector(pixel).AddHex(allSpaceHexes[GetAllSpaceHexesIndex(coord)].emplace(SpaceHex{.hexCoord = coord}));
        }
    }
    // Waits for the last pixel, as a hexagon's neighbours can lie in later rows.
    LinkSpaceHexes();
}

// Matches the exact colour, so a pixel of a slightly different shade starts a province of its own.
// The id is the count before the insertion, which keeps a sector's id equal to its index in
// `provinces`.
MapImage& CampaignMap::GetSector(Color color) {
    const auto known = std::ranges::find(provinces, color, [](const auto& sector) { return sector->GetColor(); });
    if (known != provinces.end()) return **known;

    MapImage* sector = Instantiate(*sectorTemplate, sectorsParent.Get());
    sector->Init(static_cast<uint32_t>(provinces.size()), color);
    return *provinces.emplace_back(sector);
}

// Needs an unmarked border, one pixel wide, around the picture, because the index of a place past
// a row's end belongs to the next row. In a picture 10 wide, column 10 of row 2 gives 30, which is
// column 0 of row 3.
void CampaignMap::LinkSpaceHexes() {
    for (std::optional<SpaceHex>& hex : allSpaceHexes) {
        for (size_t direction = 0; hex && direction < hex->neighbors.size(); ++direction) {
            const int index = GetAllSpaceHexesIndex(hex->hexCoord + HexCoord::neighborOffsets[direction]);
            if (index < 0) Log::Error("bad index < 0. Possibly there is no alpha border around the map");
            if (index < 0 || index >= std::ssize(allSpaceHexes) || !allSpaceHexes[index]) continue;

            const SpaceHex& neighbor = *allSpaceHexes[index];
            hex->neighbors[direction] = &neighbor;
            if (neighbor.sector != hex->sector) hex->sector->neighbours.insert(neighbor.sector->Id());
        }
    }
}

int CampaignMap::GetAllSpaceHexesIndex(HexCoord hex) const {
    const Vector2Int offset = hex.ToOffset();
    return offset.x + offset.y * allSpaceHexesRowWidth;
}

// A province that lacks its config or its owner's can't be clicked, and keeps the materials from
// `GenerateMap`.
void CampaignMap::ShowState(const ProvinceState& state, const IProfileCampaign& profileCampaign) {
    if (state.id >= provinces.size()) return Log::Error("The map has no sector for province {0}", state.id);
    MapImage& sector = *provinces[state.id];
    const ProvinceInfoFull info = profileCampaign.GetProvinceInfoFull(state.id);
    sector.ownerId = state.ownerId;
    sector.interactable = info.provinceConfig && info.provinceOwnerConfig && info.provinceConfig->isPassable;
    if (!info.provinceConfig || !info.provinceOwnerConfig) return;

    const CampaignPlayerConfig& owner = *info.provinceOwnerConfig;
    sector.SetMaterials(
        info.provinceConfig->containsCapital ? owner.sectorMaterialIdleCapital : owner.sectorMaterialIdleNormal,
        owner.sectorMaterialSelected);
    sector.SetFlash(sector.interactable && (info.counterAvailable || info.conquestAvailable || info.defenseAvailable));
}

// An id that the map does not have leaves nothing selected.
void CampaignMap::SelectProvince(uint32_t id) {
    UnselectAll();
    if (id < provinces.size()) provinces[id]->SetSelected(true);
}

void CampaignMap::UnselectAll() {
    for (const Handle<MapImage>& sector : provinces) sector->SetSelected(false);
}

void CampaignMap::OnPointerClick(const PointerEventData& pointer) {
    if (!config) return;
    const Vector2 point = RectTransform::Of(*sectorsParent).ScreenToLocal(pointer.position);
    const HexCoord hex = HexCoord::FromPosition(point, layoutOffset, config->edgeSize);
    MapImage* picked = nullptr;
    for (const Handle<MapImage>& sector : provinces) {
        if (!sector->interactable) continue;
        sector->SetSelected(false);
        if (sector->Contains(hex)) picked = sector.Get();
    }
    // Comes after the loop, which would otherwise clear it again. A click that hits no
    // interactable province only clears.
    if (picked) picked->SetSelected(true);
}

void CampaignMap::OnBeginDrag(const PointerEventData& pointer) {
    Log::Info("OnBeginDrag");
    if (auto* scroll = GetComponentInParent<ScrollRect>()) scroll->OnBeginDrag(pointer);
}

void CampaignMap::OnDrag(const PointerEventData& pointer) {
    if (auto* scroll = GetComponentInParent<ScrollRect>()) scroll->OnDrag(pointer);
}

void CampaignMap::OnEndDrag(const PointerEventData& pointer) {
    if (auto* scroll = GetComponentInParent<ScrollRect>()) scroll->OnEndDrag(pointer);
}

}  // namespace Vorlen::Meta
