/*
 * Builds the ground as tiles of flat-coloured triangles the first time it is drawn, and hands the
 * same meshes to the view from then on. Heights, colours and wear are worked out from a point, the
 * seed and the described fields alone, so neighbouring tiles agree without knowing of each other.
 * Fields changed after the tiles are built do not alter them.
 */
#include "engine/render/Terrain.h"

#include "engine/render/Noise.h"
#include "engine/render/View.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(Terrain);

namespace {

constexpr int TileCells = 24;

/// Broad shapes with finer ones on top.
float Layered(Vector2 point, int seed) {
    return Noise::Smooth(point, seed) * 0.7f + Noise::Smooth(point * 2.7f, seed + 1) * 0.3f;
}

}  // namespace

float Terrain::Track::CoverAt(Vector2 point) const {
    const Vector2 line = to - from;
    // A track whose ends are equal has no direction to divide by, and becomes a round patch about
    // that point.
    const float share = line == Vector2() ? 0 : glm::dot(point - from, line) / glm::dot(line, line);
    // The noise makes the edge ragged. Where it is 0.5, a track of width 4 has a half width of 2
    // and fades out between 1.4 and 2.6 from its line.
    const float halfWidth = width * (0.3f + 0.4f * Layered(point / width, 0));
    return InverseLerp(halfWidth * 1.3f, halfWidth * 0.7f, glm::distance(point, Lerp(from, to, share))) * color.a;
}

void Terrain::Track::Describe(Fields& fields) {
    fields.Required("from", from);
    fields.Required("to", to);
    fields.Required("width", width);
    fields.Required("color", color);
}

float Terrain::HeightAt(Vector2 point) const {
    // Zero inside the level, because clamping leaves the point where it is; this is what keeps the
    // played ground flat.
    const float away = glm::distance(point, glm::clamp(point, level.Min(), level.Max()));
    const float side = Lerp(1.0f, frontHills, InverseLerp(level.Center().y, level.y, point.y));
    // With a hillSize of 20, a point 10 outside the level has half of the full rise.
    return hillHeight * side * glm::smoothstep(0.0f, hillSize, away) * Layered(point / hillSize, seed + 10);
}

float Terrain::WearAt(Vector2 point) const {
    float wear = 0;
    // The strongest track counts, not the sum, so crossing tracks wear no more than one.
    for (const Track& track : tracks) wear = std::max(wear, track.CoverAt(point));
    return wear;
}

void Terrain::AddTo(View& view) {
    if (tiles.empty()) {
        // An area of 100 by 100 with cells of 2 has 50 cells a side, so tiles start at 0, 24 and
        // 48. Tiles are always whole, so the last ones run past the area.
        const glm::ivec2 cells(glm::ceil(area.Size() / cellSize));
        for (int z = 0; z < cells.y; z += TileCells) {
            for (int x = 0; x < cells.x; x += TileCells) tiles.push_back(BuildTile({x, z}));
        }
    }
    for (const auto& tile : tiles) view.AddMesh(tile, Matrix4(1), {});
}

void Terrain::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("area", area);
    fields.Required("level", level);
    fields.Add("cellSize", cellSize);
    fields.Add("seed", seed);
    fields.Add("hillHeight", hillHeight);
    fields.Add("hillSize", hillSize);
    fields.Add("frontHills", frontHills);
    fields.Add("patchSize", patchSize);
    fields.Add("patchColors", patchColors);
    fields.Add("heightColors", heightColors);
    fields.Add("facetContrast", facetContrast);
    fields.Add("tracks", tracks);
}

MeshVertex Terrain::CornerAt(glm::ivec2 corner) const {
    const Vector2 stray(Noise::At(corner.x, corner.y, seed + 20), Noise::At(corner.x, corner.y, seed + 21));
    // Moves the corner by up to a quarter of a cell, too little for neighbours to change places.
    // It depends only on the corner's own indices, so tiles meet without gaps.
    const Vector2 point = area.Min() + (Vector2(corner) + (stray - 0.5f) / 2.0f) * cellSize;
    return {{point.x, HeightAt(point), point.y}};
}

Color Terrain::ColorAt(Vector3 point) const {
    const Vector2 onMap(point.x, point.z);
    Color color = patchColors.Evaluate(Layered(onMap / patchSize, seed));
    // Later tracks cover earlier ones, and the height colours below cover them all.
    for (const Track& track : tracks) color = Lerp(color, track.color, track.CoverAt(onMap));
    if (!heightColors.keys.empty()) {
        const Color over = heightColors.Evaluate(point.y);
        color = Lerp(color, over, over.a);
    }
    const float facet = Noise::At(RoundToInt(point.x * 10), RoundToInt(point.z * 10), seed) - 0.5f;
    // At a contrast of 0.04 the brightness varies between 0.98 and 1.02.
    return (color * (1 + facet * facetContrast)).WithAlpha(1);
}

std::shared_ptr<const Mesh> Terrain::BuildTile(glm::ivec2 firstCell) const {
    MeshBuilder builder;
    for (int z = firstCell.y; z < firstCell.y + TileCells; ++z) {
        for (int x = firstCell.x; x < firstCell.x + TileCells; ++x) {
            const MeshVertex corners[] = {CornerAt({x, z}), CornerAt({x, z + 1}), CornerAt({x + 1, z + 1}),
                                          CornerAt({x + 1, z})};
            // Cuts the cell from corner 0 to 2, or from 1 to 3. Starting at the diagonal and two
            // further on gives the two halves, both in the same turning order.
            const int diagonal = Noise::At(x, z, seed + 22) < 0.5f;
            for (const int first : {diagonal, diagonal + 2}) {
                MeshVertex face[] = {corners[first], corners[(first + 1) % 4], corners[(first + 2) % 4]};
                // One colour for the whole face, taken at its middle, keeps the facets distinct.
                const Pixel color =
                    Pixel::From(ColorAt((face[0].position + face[1].position + face[2].position) / 3.0f));
                for (MeshVertex& corner : face) corner.color = color;
                builder.AddFace(face);
            }
        }
    }
    return builder.Build();
}

}  // namespace Vorlen::inline Engine
