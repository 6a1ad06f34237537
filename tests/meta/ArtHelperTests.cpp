/*
 * Checks the small components that change how a scene object looks or moves. Each test reads a
 * template from JSON, clones it into the world, drives the clone by calls or frames, and then
 * looks at the renderer, particles, fog or body that the component acts on. Error lines that a
 * test expects are taken from the log, since one left there fails the test.
 */
#include <gmock/gmock.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/support/SceneTest.h"
#include "meta/Art/PickMaterialByFaction.h"
#include "meta/Art/StoneHeat.h"
#include "meta/Art/VFXMultiEmissionSwitch.h"

namespace Vorlen::Testing {
namespace {

using namespace Meta;
using ArtHelperTest = SceneTest;

TEST_F(ArtHelperTest, SidesReachInactivePartsAndFallBack) {
    SceneObject& unit = *ReadTemplate(R"({"name": "Unit", "components": {"MeshRenderer": {},
        "PickMaterialByFactionMulti": {"targetRenderer": ".", "factionMaterials": [["Right", [{}, {}]]]}},
        "children": [{"name": "Arm", "active": false, "components": {"MeshRenderer": {},
            "PickMaterialByFactionSingle": {"targetRenderer": ".", "fallbackMaterial": {"shader": "Marker"},
                                            "factionMaterials": [["Left", {"shader": "Lit"}]]}}}]})")
                             .Clone();
    const MeshRenderer& arm = *unit.Find("Arm")->GetComponent<MeshRenderer>();
    // The arm is inactive, so a search of active children alone would miss it and leave its
    // material unchanged.
    PickMaterialByFactionHelper::Apply(unit, Factions::Left);
    EXPECT_EQ(arm.GetMaterial()->GetShader(), Shader::Lit);
    // The arm lists no material for the right side and gets its fallback, while the root gets both
    // materials of its own entry.
    PickMaterialByFactionHelper::Apply(unit, Factions::Right);
    EXPECT_EQ(arm.GetMaterial()->GetShader(), Shader::Marker);
    EXPECT_EQ(unit.GetComponent<MeshRenderer>()->Materials().size(), 2u);

    // A component added in code has no target renderer. The call must change nothing and report
    // that once.
    unit.AddComponent<PickMaterialByFactionSingle>()->SetFaction(Factions::Left);
    EXPECT_EQ(log.Take("target renderer not assiged, change material command ignored"), 1);
}

TEST_F(ArtHelperTest, HeatIsClampedAndKeptToOneStone) {
    const SceneObject& original =
        ReadTemplate(R"({"name": "Stone", "components": {"MeshRenderer": {}, "ParticleSystem": {},
        "StoneHeat": {"ps1": ".", "ps3": "Sparks", "rate1": 8, "mat": {}, "meshRenderer": "."}},
        "children": [{"name": "Sparks", "components": {"ParticleSystem": {}}}]})");
    const SceneObject& stone = *original.Clone();
    const SceneObject& other = *original.Clone();
    // With a rate of 8, a heat of 0.25 gives 2 and a heat of 1.5 is cut to 1 and gives 8. NaN must
    // end as 0, though it fails every ordinary comparison with a bound.
    for (const auto& [given, heat] : {std::pair{-1.0f, 0.0f}, {NAN, 0}, {0.25f, 0.25f}, {1.5f, 1}}) {
        stone.GetComponent<StoneHeat>()->SetHeatValue(given);
        EXPECT_EQ(stone.GetComponent<ParticleSystem>()->Rate(), 8 * heat);
        EXPECT_EQ(stone.GetComponent<MeshRenderer>()->GetMaterial()->GetFloat("_HeatValue"), heat);
    }
    // Both clones come from one template, so heat written to a shared material would show here.
    EXPECT_EQ(other.GetComponent<MeshRenderer>()->GetMaterial()->GetFloat("_HeatValue"), 0);
}

TEST_F(ArtHelperTest, AnEmissionSwitchActsOnlyOnChanges) {
    const SceneObject& jets =
        *ReadTemplate(R"({"name": "Jets", "components": {"ParticleSystem": {}, "VFXMultiEmissionSwitch": {}}})")
             .Clone();
    // The order of the rows matters. The first false leaves emission on, as nothing has changed
    // yet; only the false that follows a true turns it off.
    for (const auto& [flag, emits] : {std::pair{false, true}, {true, true}, {false, false}}) {
        jets.GetComponent<VFXMultiEmissionSwitch>()->emissionsOn = flag;
        RunFrame();
        EXPECT_EQ(jets.GetComponent<ParticleSystem>()->IsEmissionEnabled(), emits);
    }
}

TEST_F(ArtHelperTest, FogComesBackWithItsScene) {
    SceneObject& fort = *ReadTemplate(R"({"name": "Fort", "components":
        {"FogHelper_v2": {"fogEnabled": true, "fogMode": "Exponential"}}})")
                             .Clone();
    // The fort is switched off before the stage appears, so that the stage's fog is the one in
    // force.
    fort.SetActive(false);
    ReadTemplate(R"({"name": "Stage", "components": {"FogHelper": {"end": 40}}})").Clone();
    EXPECT_FALSE(Fog::OfScene().enabled);
    EXPECT_EQ(Fog::OfScene().mode, FogMode::Linear);
    fort.SetActive(true);
    EXPECT_TRUE(Fog::OfScene().enabled);
    // The stage's end of 40 must not linger once the fort is active again.
    EXPECT_EQ(Fog::OfScene().end, 180);
}

TEST_F(ArtHelperTest, DebrisIsPushedAndScaffoldingRemoved) {
    const SceneObject& debris = *ReadTemplate(R"({"name": "Debris", "components": {"PhysicsBody": {},
        "InitRandomForce": {"rb": ".", "direction": [0, 2, 0], "maxForce": 50}},
        "children": [{"name": "Scaffold", "components": {"DestroyOnCreation": {}}}]})")
                                     .Clone();
    RunFrame();
    // The push is random, so only its direction and upper bound can be checked.
    EXPECT_THAT(debris.GetComponent<PhysicsBody>()->velocity.y, testing::AllOf(testing::Gt(0), testing::Le(2)));
    EXPECT_TRUE(debris.Children().empty());
}

}  // namespace
}  // namespace Vorlen::Testing
