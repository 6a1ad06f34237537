#pragma once

#include "engine/render/Texture.h"

namespace Vorlen::inline Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Pixel color;
    Vector2 uv;  ///< The `Lit` shader reads x as the share of the team's colour, and y as glow.
};

/// Triangles, clockwise when seen from the front.
class Mesh {
public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    /// Replaces the whole mesh.
    void Set(std::vector<MeshVertex> newVertices, std::vector<uint32_t> newIndices);
    void RecalculateNormals();

    const std::string& Name() const { return name; }
    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }

    /// A sphere that holds every vertex.
    Vector3 Center() const { return center; }
    float Radius() const { return radius; }

    /// Grows with every change.
    uint32_t Version() const { return version; }

private:
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    Vector3 center;
    float radius = 0;
    uint32_t version = 0;
};

/// Gathers flat faces into a mesh.
class MeshBuilder {
public:
    /// A convex face, clockwise. Its normal is worked out here; a face without area is dropped.
    void AddFace(std::span<const MeshVertex> corners);
    std::shared_ptr<Mesh> Build();

private:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

/// Content gives a mesh as a list of `Shape`. Equal lists share one mesh, and so one draw call.
template <>
struct Codec<std::shared_ptr<const Mesh>> {
    static void Read(std::shared_ptr<const Mesh>& mesh, const Json& json, ContentReader* content);
    static Json Write(const std::shared_ptr<const Mesh>&) { return {}; }
};

}  // namespace Vorlen::inline Engine
