/*
 * Builds meshes from JSON shape descriptions and judges them by their volume, by whether equal
 * ones are shared, and by the height of a terrain. Volume catches holes and faces turned inwards
 * without looking at single triangles.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

class MeshTest : public SceneTest {
protected:
    std::shared_ptr<const Mesh> MeshOf(const std::string& shape) {
        return ReadTemplate(R"({"name": "Model", "components": {"MeshRenderer": {"mesh": [{)" + shape + "}]}}}")
            .GetComponent<MeshRenderer>()
            ->GetMesh();
    }

    /// Right only for a closed skin whose faces all look outwards.
    static float Volume(const Mesh& mesh) {
        float volume = 0;
        for (size_t first = 0; first < mesh.Indices().size(); first += 3) {
            const auto at = [&](int corner) { return mesh.Vertices()[mesh.Indices()[first + corner]].position; };
            // Each triangle spans a tetrahedron with the origin, and its signed volume is added.
            // Parts outside the body cancel out, so the result does not depend on where a closed
            // body stands.
            volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
        }
        return volume;
    }
};

TEST_F(MeshTest, ShapesAreClosedAndFaceOutwards) {
    // Lean and turn keep the 6 of the plain box; tapering to a point leaves a third, 2; mirroring
    // and two copies make four boxes, 24. Round shapes have a diameter of 2, hence radius 1.
    const std::pair<std::string, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [1, 2, 3], "lean": [1, 0], "turn": [10, 20, 30])", 6},
        {R"("box": [1, 2, 3], "taper": 0)", 2},
        {R"("box": [1, 2, 3], "bevel": 0.05)", 5.98f},
        {R"("box": [1, 2, 3], "mirror": true, "count": 2, "spin": 90)", 24},
        {R"("wedge": [1, 2, 3])", 3},
        {R"("cylinder": [2, 3, 2], "sides": 128)", 3 * Pi},
        {R"("cone": [2, 3, 2], "sides": 128)", Pi},
        {R"("sphere": 2, "sides": 128)", 4 * Pi / 3},
    };
    for (const auto& [shape, volume] : cases) {
        // Moved off the origin, so that a missing or flipped face changes the sum.
        EXPECT_NEAR(Volume(*MeshOf(shape + R"(, "at": [3, 4, 5])")), volume, 0.02f) << shape;
    }
}

TEST_F(MeshTest, EqualShapeListsShareAMesh) {
    // Compares pointers: sharing goes by the shape that was read, not by how it was written.
    EXPECT_EQ(MeshOf(R"("box": 1)"), MeshOf(R"("box": [1, 1, 1])"));
    EXPECT_NE(MeshOf(R"("box": 1)"), MeshOf(R"("box": 1, "turn": [0, 30, 0])"));
}

TEST_F(MeshTest, TerrainIsLevelWhereTheGameIsPlayed) {
    const Terrain& terrain = *ReadTemplate(R"({"name": "Ground", "components": {"Terrain":
        {"area": [-90, -90, 180, 180], "level": [-20, -10, 40, 20], "hillHeight": 9}}})")
                                  .GetComponent<Terrain>();
    // A corner of the level area, since -20 + 40 = 20, and still flat.
    EXPECT_EQ(terrain.HeightAt({20, -10}), 0);
    EXPECT_GT(terrain.HeightAt({0, 50}), 0);
}

}  // namespace
}  // namespace Vorlen::Testing
