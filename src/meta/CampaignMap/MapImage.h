#pragma once

#include <set>

#include "core/StatefulEvent/StatefulEvent.h"
#include "engine/canvas/Graphics/Graphic.h"
#include "engine/canvas/Graphics/Painter.h"
#include "meta/CampaignMap/HexCoord.h"

namespace Vorlen::Meta {

class MapImage;

/// One hexagon of the campaign's map.
struct SpaceHex {
    HexCoord hexCoord;
    MapImage* sector = nullptr;
    std::array<const SpaceHex*, 6> neighbors{};  ///< In the order of `HexCoord::neighborOffsets`; null where none is.

    bool HasFrontier(size_t direction) const { return !neighbors[direction] || neighbors[direction]->sector != sector; }
};

/// One province of the campaign's map. Its colour is only the key that marks it in the map's picture; what is seen
/// comes from its material, which draws the frontier from the mesh's texture coordinates.
class MapImage final : public Graphic {
public:
    uint64_t ownerId = 0;
    std::set<uint32_t> neighbours;
    bool interactable = true;

    void Describe(Fields& fields) override;

    void Init(uint32_t sectorId, Color keyColor);
    uint32_t Id() const { return selectedState.Value1(); }

    /// The hexagon must outlive the sector.
    void AddHex(SpaceHex& hex);
    bool Contains(HexCoord hex) const;
    using Graphic::Contains;
    /// Builds the mesh, once the hexagons know their neighbours.
    void GenerateSector(Vector2 layoutOffset, float edgeSize);

    /// Its id, and whether it is selected.
    IStatefulEvent<uint32_t, bool>& SelectedState() { return selectedState; }
    void SetSelected(bool selected);
    void SetFlash(bool flash);
    void SetMaterials(const std::shared_ptr<const Material>& idle, const std::shared_ptr<const Material>& selected);

private:
    void Draw(const Painter& painter, const Rect& rect) const override;
    void RefreshMaterial();

    Color flashColor;

    std::vector<const SpaceHex*> spaceHexes;
    StatefulEventInt<uint32_t, bool> selectedState;
    bool flashState = false;
    std::shared_ptr<const Material> materialIdleNoFlash;
    std::shared_ptr<const Material> materialIdleFlash;
    std::shared_ptr<const Material> materialSelectedNoFlash;
    std::shared_ptr<const Material> materialSelectedFlash;
    std::vector<CanvasVertex> cache;
    std::vector<uint32_t> indicesCache;
};

}  // namespace Vorlen::Meta
