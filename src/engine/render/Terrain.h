#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Vorlen::inline Engine {

/// Faceted ground in world coordinates: level at height 0 where the game is played, rising into hills around that.
class Terrain final : public Renderer {
public:
    float HeightAt(Vector2 point) const;
    /// How far the point lies under a track, from 0 to 1.
    float WearAt(Vector2 point) const;

    void AddTo(View& view) override;
    void Describe(Fields& fields) override;

private:
    /// Ground of another colour along a line: a road, a yard.
    struct Track {
        Vector2 from, to;
        float width = 1;
        Color color;

        float CoverAt(Vector2 point) const;
        void Describe(Fields& fields);
    };

    MeshVertex CornerAt(glm::ivec2 corner) const;
    Color ColorAt(Vector3 point) const;
    std::shared_ptr<const Mesh> BuildTile(glm::ivec2 firstCell) const;

    Rect area;
    Rect level;
    float cellSize = 2;
    int seed = 0;
    float hillHeight = 0;
    float hillSize = 20;   ///< Also the distance over which the hills grow to their height.
    float frontHills = 1;  ///< The share of their height that hills keep on the side of -z, where the camera is.
    float patchSize = 12;
    Gradient patchColors;
    Gradient heightColors;  ///< By height in metres; laid over the patches by its alpha.
    float facetContrast = 0.04f;
    std::vector<Track> tracks;

    std::vector<std::shared_ptr<const Mesh>> tiles;  ///< Made when first seen.
};

}  // namespace Vorlen::inline Engine
