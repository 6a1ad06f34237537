/*
 * Draws one province from its hexagons and shows selection and flashing by swapping materials.
 * `Init` gives it an id and a key colour, `AddHex` collects its hexagons, and once these are
 * linked `GenerateSector` builds the mesh that `Draw` hands to the painter. `SetMaterials`
 * prepares a variant for each pairing of selected and flashing, and `RefreshMaterial` picks among
 * them when a flag or the materials change.
 */
#include "meta/CampaignMap/MapImage.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(MapImage);

namespace {

constexpr size_t HexCorners = 6;
/// What the sector shader takes for a corner on the frontier.
constexpr Vector2 FrontierUv{0.13333334f, 0.7019608f};
constexpr Color NoFlash{0, 0, 0, 0};

// Works on a copy, because sectors with the same owner are given the same material and must flash
// independently. A null original stays null.
std::shared_ptr<const Material> WithFlash(const std::shared_ptr<const Material>& original, Color flash) {
    if (!original) return nullptr;
    const auto copy = std::make_shared<Material>(*original);
    copy->SetColor("_FlashColor", flash);
    return copy;
}

}  // namespace

void MapImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("flashColor", flashColor);
}

void MapImage::Init(uint32_t sectorId, Color keyColor) {
    selectedState.SetValue1(sectorId);
    // `CampaignMap` finds the sector again by this colour, so it must not change while the map is
    // being filled.
    SetColor(keyColor);
    GetObject().SetName(Format("{0}_{1}", GetObject().Name(), sectorId + 1));
}

void MapImage::AddHex(SpaceHex& hex) {
    hex.sector = this;
    spaceHexes.push_back(&hex);
}

bool MapImage::Contains(HexCoord hex) const {
    return std::ranges::find(spaceHexes, hex, &SpaceHex::hexCoord) != spaceHexes.end();
}

void MapImage::GenerateSector(Vector2 layoutOffset, float edgeSize) {
    cache.clear();
    indicesCache.clear();
    for (const SpaceHex* hex : spaceHexes) {
        const Vector2 center = hex->hexCoord.ToPosition(layoutOffset, edgeSize);
        // Corners run clockwise from the lower right; each lies between the edge of its number and the one before.
        const auto cornerAt = [&](size_t corner) {
            const float angle = 300 - 60 * static_cast<float>(corner);
            // If only the lower left neighbour, number 1, is missing or in another sector, corners
            // 1 and 2 are marked.
            const bool onFrontier = hex->HasFrontier(corner) || hex->HasFrontier((corner + 5) % HexCorners);
            return CanvasVertex{.position = center + Vector2(CosDegrees(angle), SinDegrees(angle)) * edgeSize,
                                .uv = onFrontier ? FrontierUv : Vector2(0)};
        };
        for (size_t edge = 0; edge < HexCorners; ++edge) {
            // Triangles share no vertices, so each hexagon adds 18 vertices and 18 indices.
            const auto first = static_cast<uint32_t>(cache.size());
            cache.insert(cache.end(), {{.position = center}, cornerAt(edge), cornerAt((edge + 1) % HexCorners)});
            indicesCache.insert(indicesCache.end(), {first, first + 1, first + 2});
        }
    }
}

void MapImage::Draw(const Painter& painter, const Rect&) const {
    painter.AddTriangles(cache, indicesCache);
}

void MapImage::SetSelected(bool selected) {
    selectedState.SetValue2(selected);
    RefreshMaterial();
    // This reorders the siblings, so a sector's place among them does not tell its id.
    if (selected) GetObject().SetAsLastSibling();
}

void MapImage::SetFlash(bool flash) {
    flashState = flash;
    RefreshMaterial();
}

void MapImage::SetMaterials(const std::shared_ptr<const Material>& idle,
                            const std::shared_ptr<const Material>& selected) {
    // `flashColor` is fixed into the copies here; a later change shows only once the materials are
    // set again.
    materialIdleNoFlash = WithFlash(idle, NoFlash);
    materialIdleFlash = WithFlash(idle, flashColor);
    materialSelectedNoFlash = WithFlash(selected, NoFlash);
    materialSelectedFlash = WithFlash(selected, flashColor);
    RefreshMaterial();
}

void MapImage::RefreshMaterial() {
    if (selectedState.Value2()) {
        SetMaterial(flashState ? materialSelectedFlash : materialSelectedNoFlash);
    } else {
        SetMaterial(flashState ? materialIdleFlash : materialIdleNoFlash);
    }
}

}  // namespace Vorlen::Meta
