/*
 * Checks and stores triangles, works out their normals and bounds, and builds meshes from flat
 * faces. When content is read, its shapes add their faces to a `MeshBuilder`, whose `Build` passes
 * them through `Mesh::Set`. Finished meshes are kept by weak reference, so that equal shape lists
 * share one while it is in use.
 */
#include "engine/render/Mesh.h"

#include <utility>

#include "engine/render/Shape.h"

namespace Vorlen::inline Engine {

// The indices are checked before anything is replaced, so a throw leaves the old mesh whole.
void Mesh::Set(std::vector<MeshVertex> newVertices, std::vector<uint32_t> newIndices) {
    if (std::ranges::any_of(newIndices, [&](uint32_t index) { return index >= newVertices.size(); })) {
        throw std::out_of_range("a triangle of the mesh '" + name + "' names a vertex that it does not have");
    }
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    ++version;

    Vector3 min = vertices.empty() ? Vector3() : vertices.front().position;
    Vector3 max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // The middle of the bounding box, with half its diagonal as radius. Corners (0, 0, 0) and (2,
    // 2, 0) give the center (1, 1, 0) and a radius of about 1.41.
    center = (min + max) / 2.0f;
    radius = glm::distance(center, max);
}

void Mesh::RecalculateNormals() {
    for (MeshVertex& vertex : vertices) vertex.normal = {};
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        MeshVertex* const corners[] = {&vertices[indices[first]], &vertices[indices[first + 1]],
                                       &vertices[indices[first + 2]]};
        // Left at its full length, twice the triangle's area, so that larger triangles weigh more
        // in a shared vertex's normal.
        const Vector3 normal =
            glm::cross(corners[1]->position - corners[0]->position, corners[2]->position - corners[0]->position);
        for (MeshVertex* corner : corners) corner->normal += normal;
    }
    for (MeshVertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
    ++version;
}

void MeshBuilder::AddFace(std::span<const MeshVertex> corners) {
    constexpr float LeastArea = 1e-7f;
    const auto first = uint32_t(vertices.size());
    Vector3 normal;
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    for (uint32_t last = 2; last < corners.size(); ++last) {
        const Vector3 area =
            glm::cross(corners[last - 1].position - corners[0].position, corners[last].position - corners[0].position);
        if (glm::length(area) < LeastArea) continue;
        normal += area;
        indices.insert(indices.end(), {first, first + last - 1, first + last});
    }
    // With every triangle skipped, no index was added either, so the face leaves no trace.
    if (normal == Vector3()) return;
    for (const MeshVertex& corner : corners) vertices.emplace_back(corner).normal = glm::normalize(normal);
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    auto mesh = std::make_shared<Mesh>();
    mesh->Set(std::exchange(vertices, {}), std::exchange(indices, {}));
    return mesh;
}

void Codec<std::shared_ptr<const Mesh>>::Read(std::shared_ptr<const Mesh>& mesh, const Json& json,
                                              ContentReader* content) {
    static std::unordered_map<std::string, std::weak_ptr<const Mesh>> built;

    std::vector<Shape> shapes;
    Codec<std::vector<Shape>>::Read(shapes, json, content);
    // The key is the shapes as read, written out again, so differences in the JSON that do not
    // reach the shapes do not matter. A new or expired entry locks to null and is built below; an
    // empty list leaves the mesh null.
    std::weak_ptr<const Mesh>& shared = built[WriteItems(shapes).Compact()];
    mesh = shared.lock();
    if (mesh || shapes.empty()) return;

    MeshBuilder builder;
    for (const Shape& shape : shapes) shape.AddTo(builder);
    shared = mesh = builder.Build();
}

}  // namespace Vorlen::inline Engine
