#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Vorlen::inline Engine {

/// Shows a mesh at its object, once for each of its materials; with none, lit in the mesh's own colours.
class MeshRenderer final : public Renderer {
public:
    using MaterialList = std::vector<std::shared_ptr<const Material>>;

    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> newMesh) { mesh = std::move(newMesh); }

    const MaterialList& Materials() const { return materials; }
    void SetMaterials(MaterialList newMaterials) { materials = std::move(newMaterials); }
    /// The first, or null.
    std::shared_ptr<const Material> GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// In place of all.
    void SetMaterial(std::shared_ptr<const Material> material) { materials.assign(1, std::move(material)); }

    void AddTo(View& view) override;
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<const Mesh> mesh;
    MaterialList materials;
};

}  // namespace Vorlen::inline Engine
