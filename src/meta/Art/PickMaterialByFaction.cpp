/*
 * Chooses materials for a renderer by looking a faction up in a described list, with a fallback
 * for factions not listed. One picker sets a single material and the other a whole list, in
 * otherwise the same steps. `Apply` passes a faction to both kinds throughout a tree of objects.
 */
#include "meta/Art/PickMaterialByFaction.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(PickMaterialByFactionSingle);
VORLEN_COMPONENT(PickMaterialByFactionMulti);

namespace {

constexpr std::string_view NoRenderer = "target renderer not assiged, change material command ignored";

}

void PickMaterialByFactionSingle::SetFaction(Factions faction) {
    // The search stops at the first match, so a second entry for the same faction has no effect.
    const auto entry = std::ranges::find(factionMaterials, faction, &FactionMaterial::faction);
    SetMaterial(entry == factionMaterials.end() ? fallbackMaterial : entry->material);
}

void PickMaterialByFactionSingle::SetMaterial(std::shared_ptr<const Material> material) {
    if (!targetRenderer) return Log::Error(NoRenderer);
    targetRenderer->SetMaterial(std::move(material));
}

void PickMaterialByFactionSingle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("targetRenderer", targetRenderer);
    fields.Add("factionMaterials", factionMaterials);
    fields.Add("fallbackMaterial", fallbackMaterial);
}

void PickMaterialByFactionSingle::FactionMaterial::Describe(Fields& fields) {
    fields.Required("faction", faction);
    fields.Required("material", material);
}

void PickMaterialByFactionMulti::SetFaction(Factions faction) {
    const auto entry = std::ranges::find(factionMaterials, faction, &FactionMaterial::faction);
    // The chosen list is copied into the parameter. `SetMaterials` then moves from that copy,
    // which leaves the entry whole for the next change of faction.
    SetMaterials(entry == factionMaterials.end() ? fallbackMaterials : entry->materials);
}

void PickMaterialByFactionMulti::SetMaterials(MeshRenderer::MaterialList materials) {
    // Without a renderer the call only logs, and the choice is not kept for later.
    if (!targetRenderer) return Log::Error(NoRenderer);
    targetRenderer->SetMaterials(std::move(materials));
}

void PickMaterialByFactionMulti::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("targetRenderer", targetRenderer);
    fields.Add("factionMaterials", factionMaterials);
    fields.Add("fallbackMaterials", fallbackMaterials);
}

void PickMaterialByFactionMulti::FactionMaterial::Describe(Fields& fields) {
    fields.Required("faction", faction);
    fields.Required("materials", materials);
}

void PickMaterialByFactionHelper::Apply(const SceneObject& obj, Factions faction) {
    // Inactive pickers are included so that parts switched on later already wear the right
    // faction.
    for (auto* picker : obj.GetComponentsInChildren<PickMaterialByFactionSingle>(Inactive::Include)) {
        picker->SetFaction(faction);
    }
    for (auto* picker : obj.GetComponentsInChildren<PickMaterialByFactionMulti>(Inactive::Include)) {
        picker->SetFaction(faction);
    }
}

}  // namespace Vorlen::Meta
