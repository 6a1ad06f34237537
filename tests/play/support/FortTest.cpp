/*
 * Sets up a new player's fort on the local server, opens the editor and turns points on the ground
 * into touches on the screen. Gestures project their points through the camera, act through the
 * driver and then settle, so a test can read the profile straight after them.
 */
#include "play/support/FortTest.h"

#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileManager.h"
#include "net/Protobuf/client.pb.h"
#include "net/ServerAPIClient/Conversions.h"

namespace Vorlen::Testing {

FortBuildingData FortTest::Building(std::string id, std::string_view unit, std::optional<Vector2> spot,
                                    uint32_t level) {
    // The second coordinate of a spot becomes the world's z: (-48, 5) turns into (-48, 0, 5).
    // Without a spot the position is the origin, so only `placed` tells storage from a building
    // that stands at (0, 0).
    const Vector2 ground = spot.value_or(Vector2(0));
    return {.instanceId = std::move(id),
            .linkToUnit = LinkToUnit(std::string(unit)),
            .linkToRace = LinkToRace("frontier"),
            .level = level,
            .placed = spot.has_value(),
            .position = Vector3Cm::RoundToCm({ground.x, 0, ground.y}),
            .rotation = 90};
}

void FortTest::EnterFort() {
    // The hook holds copies, so a change to these fields after EnterFort does not reach the
    // profile. It has to be set before StartGame, which starts the server.
    server.options.onNewPlayer = [buildings = buildings, gold = gold, prepare = prepare](auto& profile) {
        profile.clear_buildings();
        for (const FortBuildingData& building : buildings) *profile.add_buildings() = Net::ToProtobuf(building);
        for (auto& item : *profile.mutable_items()) {
            if (item.config_id() == "Resource1") item.set_count(gold);
        }
        // Runs last, so it sees the buildings and gold set above and may overwrite them.
        if (prepare) prepare(profile);
    };
    StartGame();
    OpenEditor();
}

void FortTest::OpenEditor() {
    Services::MetaUI().ShowFortEditor();
    Settle();
}

FortBuildingData FortTest::Owned(const std::string& id) {
    return Services::ProfileManager().Buildings().GetBuilding(id);
}

std::vector<FortBuildingData> FortTest::AllOwned() {
    return Services::ProfileManager().Buildings().GetBuildingsForActiveRace();
}

uint32_t FortTest::Gold() {
    return Services::ProfileManager().GetResource(LinkToResource("Resource1")).Value();
}

Vector2 FortTest::OnScreen(Vector2 ground) {
    return Services::CameraController().WorldToScreenPoint({ground.x, 0, ground.y});
}

Vector2 FortTest::SpotOf(std::string_view unit) {
    const Vector3 position = driver.Find(Format("{0}_fort_building", unit)).Position();
    return {position.x, position.z};
}

void FortTest::TapGround(Vector2 ground) {
    driver.TapAt(OnScreen(ground));
    Settle();
}

void FortTest::Move(Vector2 from, Vector2 to) {
    // Both ends are projected before the drag begins, so the camera has to stand still throughout
    // it.
    driver.Drag(OnScreen(from), OnScreen(to), 30);
    Settle();
}

void FortTest::DragCard(std::string_view card, Vector2 to) {
    const Vector2 start = driver.Reach(card);
    driver.FingerDown(start);
    driver.FingerTo(start + Vector2(0, 120), 4);
    // Projected only after the card has left the strip, with the camera as it stands by then.
    driver.FingerTo(OnScreen(to), 4);
    driver.FingerUp();
    Settle();
}

void FortTest::Tap(std::string_view path) {
    driver.Tap(path);
    Settle();
}

}  // namespace Vorlen::Testing
