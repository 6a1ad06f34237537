/*
 * Renders models, lands and pictures into an offscreen window so that people can look at them, and
 * checks what can be measured on the way: the number of draw calls and the animation states. The
 * fixture's Place clones a model from the built-in resources, PlaceRow sets out a list of them in
 * a side's materials, and LookAt aims the one camera. Each test sets its scene and its view before
 * it takes a shot, as a shot shows the scene as it stands.
 */
#include "engine/animation/Animator.h"
#include "engine/backend/support/Shots.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/BuiltInResources.h"
#include "engine/scene/support/SceneTest.h"
#include "meta/Art/PickMaterialByFaction.h"

namespace Vorlen::Testing {
namespace {

using Names = std::vector<std::string>;

// The three lists together are meant to hold 32 distinct models; a name without a template under
// Models/ makes Place throw.
const Names Infantry = {"rifleman", "rifleman_veteran", "shieldbearer", "sniper",   "flamer",    "jumper",
                        "medic",    "sapper",           "shade",        "beguiler", "tank_crew", "brute"};
const Names Machines = {"warden", "stormcaller", "warlord",  "buggy",      "buggy_raider",
                        "tank",   "tank_heavy",  "howitzer", "drop_turret"};
const Names Buildings = {"headquarters", "barracks", "gun_tower",   "sniper_tower", "arc_tower", "mortar_pit",
                         "wall",         "sandbags", "ambush_trap", "mine",         "rock"};

class ArtShots : public SceneTest {
protected:
    ArtShots() { BuiltInResources::Install(); }

    SceneObject& Place(const std::string& path, Vector3 position = {}, float yaw = 0) {
        const auto original = Resources::Load<Template>(path);
        // A missing template comes back as null, so the path goes into the error to show which
        // name in a list is wrong.
        if (!original) throw std::runtime_error("there is no " + path);
        return *original->Root().Clone(position, Rotation::Yaw(yaw));
    }

    void PlaceRow(const Names& models, Vector3 first, Vector3 step, float yaw, Factions side) {
        for (const std::string& model : models) {
            Meta::PickMaterialByFactionHelper::Apply(Place("Models/" + model, first, yaw), side);
            // first is a copy and serves as the running position: model number n stands at first +
            // n * step. Twelve infantry from z -10 in steps of 2.2 end at z 14.2.
            first += step;
        }
    }

    void LookAt(Vector3 point, float distance, float pitch) {
        const Quaternion rotation = Rotation::Euler({pitch, 0, 0});
        // Steps back from the point along the view direction, which keeps the point in the middle
        // of the picture at exactly this distance whatever the pitch.
        camera.GetObject().SetPosition(point - rotation * Axis::Forward * distance);
        camera.GetObject().SetWorldRotation(rotation);
    }

    Window window{"Art", 1920, 1080, Window::Kind::Offscreen};
    Camera& camera = *ReadTemplate(R"({"name": "Eye", "components": {"Camera": {"fieldOfView": 30, "nearPlane": 5}}})")
                          .Clone()
                          ->GetComponent<Camera>();
};

// Sets out three ranks of infantry, the machines and the buildings for both sides, which makes 56
// models a side and 112 in all, and then draws this crowd on each land in turn.
TEST_F(ArtShots, EveryLandWithEveryKindOfModelStaysWithinTheDrawBudget) {
    // The rest of a frame's 150 draw calls are for effects and the interface.
    constexpr int Budget = 115;
    // x mirrors the sides: it flips the sign of the positions and of the yaw, so the left side
    // stands at negative x with yaw 90 and the right side at positive x with yaw -90.
    for (const auto& [side, x] : {std::pair{Factions::Left, -1.0f}, {Factions::Right, 1.0f}}) {
        for (const float rank : {10, 12, 14}) PlaceRow(Infantry, {x * rank, 0, -10}, {0, 0, 2.2f}, -90 * x, side);
        PlaceRow(Machines, {x * 18.5f, 0, -12}, {x * 0.3f, 0, 4}, -90 * x, side);
        PlaceRow(Buildings, {x * 29, 0, 20}, {x * -0.3f, 0, -5.5f}, -90 * x, side);
    }
    LookAt({0, 0, 4}, 72, 48);
    RunFrame();  // A game frame passes before the first picture, and takes the models' guides away.
    for (const std::string land : {"Meadow", "Canyon", "Tundra"}) {
        SceneObject& scenery = Place("Scenery/" + land);
        for (const int height : {720, 1080}) {
            // Gives 1280 by 720 and 1920 by 1080. The camera stays where it is, so both sizes show
            // the same view.
            window.Resize(height * 16 / 9, height);
            TakeShot(window, "land-" + land);
            // An expectation rather than an assertion, so the remaining lands are still drawn when
            // one goes over the budget.
            EXPECT_LE(window.Present().drawCalls, Budget) << land;
        }
        // Has to be gone before the next land is placed, or both would be drawn and counted
        // together.
        scenery.DestroyNow();
    }
}

TEST_F(ArtShots, LineUp) {
    Place("Scenery/Homestead");
    PlaceRow(Infantry, {-54.3f, 0, -10}, {2.6f, 0, 0}, 150, Factions::Left);
    PlaceRow(Infantry, {-54.3f, 0, -6.5f}, {2.6f, 0, 0}, 210, Factions::Right);
    PlaceRow(Machines, {-57.5f, 0, -1}, {4.6f, 0, 0}, 155, Factions::Left);
    // Splits the buildings after the sixth, the mortar pit, into a back row for the left side and
    // a shorter front row of five for the right side. Indexes refer to the order of the list
    // above.
    PlaceRow({Buildings.begin(), Buildings.begin() + 6}, {-56, 0, 15}, {6.8f, 0, 0}, 180, Factions::Left);
    PlaceRow({Buildings.begin() + 6, Buildings.end()}, {-48, 0, 8}, {5.6f, 0, 0}, 180, Factions::Right);
    // Storage is in none of the lists, so it is placed singly and keeps its own materials.
    Place("Models/storage", {-20, 0, 8});
    LookAt({-39.5f, 0, 3}, 50, 40);
    RunFor(1);
    TakeShot(window, "line-up");
}

TEST_F(ArtShots, EveryModelAnswersEveryCommandAndStaysDead) {
    // Each pair holds a trigger and the state it must lead to. The order matters: Death comes
    // after the other poses, and the final Idle must leave the model in Death.
    const std::pair<std::string, std::string> answers[] = {{"Attack1", "Attack"},   {"Attack2", "Special"},
                                                           {"JetpackJump", "Jump"}, {"Presentation", "Cheer"},
                                                           {"Death", "Death"},      {"Idle", "Death"}};
    Place("Scenery/Homestead");
    PlaceRow(Infantry, {-54.3f, 0, -7}, {2.6f, 0, 0}, 110, Factions::Left);
    PlaceRow(Machines, {-57, 0, 0}, {4.3f, 0, 0}, 130, Factions::Right);
    PlaceRow(Buildings, {-61, 0, 11}, {4.4f, 0, 0}, 180, Factions::Left);
    LookAt({-39.5f, 0, 3}, 50, 40);
    window.Resize(1280, 720);

    const std::vector<Animator*> animators = world.FindComponents<Animator>();
    // Holds only if each model has exactly one animator and the scenery has none; otherwise the
    // checks below would leave out a model or include something else.
    ASSERT_EQ(animators.size(), Infantry.size() + Machines.size() + Buildings.size());
    const auto expectState = [&](const std::string& state) {
        // Gives the transitions 0.3 seconds to finish before the state is compared. The same
        // function names the picture after the state, so the last Death picture is taken under the
        // name of the first.
        RunFor(0.3);
        for (Animator* animator : animators) EXPECT_EQ(animator->CurrentState(), state) << animator->GetObject().Name();
        TakeShot(window, "pose-" + state);
    };
    for (Animator* animator : animators) animator->SetBool("Moving", true);
    expectState("Move");
    // No frame runs between this and the first trigger, so the animators get both changes together
    // and must go from Move to Attack.
    for (Animator* animator : animators) animator->SetBool("Moving", false);
    for (const auto& [trigger, state] : answers) {
        for (Animator* animator : animators) animator->SetTrigger(trigger);
        expectState(state);
    }
}

TEST_F(ArtShots, Pictures) {
    constexpr int Cell = 160;
    constexpr int Columns = 12;
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const std::string& entry : Bundle(ApplicationFolder() / BuiltInResources::FileName).EntryNames()) {
        if (entry.starts_with("Pictures/"))
            sprites.push_back(Resources::Load<Sprite>(entry.substr(0, entry.rfind('.'))));
    }
    // Rounds up, so that a last row with gaps still gets its height: 25 pictures give (25 + 11) /
    // 12 = 3 rows.
    const int rows = int(sprites.size() + Columns - 1) / Columns;
    window.Resize(Cell * Columns, Cell * rows);
    camera.SetBackgroundColor({0.2f, 0.24f, 0.32f});
    Graphics::Current().OnOverlay.Add(this, [&](const Camera* over, DrawList* list) {
        // Draws only in the pass that has no camera; otherwise the sheet would be added again for
        // the camera's own pass.
        for (int index = 0; !over && index < int(sprites.size()); ++index) {
            const Vector2 size = sprites[index]->Size();
            // The vertical axis points up, so rows are counted down from the top. With 3 rows,
            // index 13 is in column 1 of the second row and starts at (160, 160).
            const Vector2 origin = Vector2(index % Columns, rows - 1 - index / Columns) * float(Cell);
            const auto corner = [&](Vector2 uv) {
                // Scales the longer side to the cell and the other in proportion: a picture of 200
                // by 100 becomes 160 by 80.
                return DrawVertex{Vector3(origin + uv * size * (Cell / std::max(size.x, size.y)), 0), uv,
                                  Pixel::From({})};
            };
            list->AddQuad({sprites[index]->GetTexture()},
                          {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
        }
    });
    TakeShot(window, "pictures");
}

}  // namespace
}  // namespace Vorlen::Testing
