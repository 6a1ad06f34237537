#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/render/MeshRenderer.h"

namespace Vorlen::Meta {

/// Dresses a renderer in the material of the side that its unit fights on.
class PickMaterialByFactionSingle final : public Component {
public:
    void SetFaction(Factions faction);
    void SetMaterial(std::shared_ptr<const Material> material);
    MeshRenderer* GetRenderer() const { return targetRenderer.Get(); }

    void Describe(Fields& fields) override;

private:
    struct FactionMaterial {
        Factions faction{};
        std::shared_ptr<const Material> material;

        void Describe(Fields& fields);
    };

    Handle<MeshRenderer> targetRenderer;
    std::vector<FactionMaterial> factionMaterials;
    std::shared_ptr<const Material> fallbackMaterial;
};

/// The same with a list of materials for each side.
class PickMaterialByFactionMulti final : public Component {
public:
    void SetFaction(Factions faction);
    void SetMaterials(MeshRenderer::MaterialList materials);
    MeshRenderer* GetRenderer() const { return targetRenderer.Get(); }

    void Describe(Fields& fields) override;

private:
    struct FactionMaterial {
        Factions faction{};
        MeshRenderer::MaterialList materials;

        void Describe(Fields& fields);
    };

    Handle<MeshRenderer> targetRenderer;
    std::vector<FactionMaterial> factionMaterials;
    MeshRenderer::MaterialList fallbackMaterials;
};

namespace PickMaterialByFactionHelper {

/// Sets the side of every picker on and below the object, active or not.
void Apply(const SceneObject& obj, Factions faction);

}  // namespace PickMaterialByFactionHelper

}  // namespace Vorlen::Meta
